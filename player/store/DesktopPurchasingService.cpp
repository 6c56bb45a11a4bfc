#include "player/store/DesktopPurchasingService.h"

void DesktopPurchasingService::Initialize(IStoreListener* listener, engine::Component*,
                                          const std::vector<std::string>&) {
    if (listener) listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, "no store here");
}
