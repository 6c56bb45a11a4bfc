/*
 * Answers any initialisation that has a listener with a failure, through the host if there is one
 * and otherwise at once.
 */
#include "player/store/DesktopPurchasingService.h"

#include "engine/core/Component.h"

void DesktopPurchasingService::Initialize(IStoreListener* listener, engine::Component* host,
                                          const std::vector<std::string>&) {
    if (!listener) return;
    std::weak_ptr<bool> alive = alive_;
    auto answer = [alive, listener] {
        // Guards the service's lifetime only; the listener must outlive the pending call.
        if (!alive.expired())
            listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "no store here");
    };
    if (host)
        host->Invoke(std::move(answer), 0);
    else
        answer();
}
