/*
 * Postpones callbacks through a host component, guarding them with a weak token.
 */
#include "frame/DelayedAnswers.h"

#include "engine/core/Component.h"

void DelayedAnswers::Later(std::function<void()> answer, float delay) {
    // The call captures the token instead of this, which may be gone by then.
    std::weak_ptr<bool> alive = alive_;
    auto call = [alive, answer = std::move(answer)] {
        if (!alive.expired()) answer();
    };
    if (engine::Component* host = host_.get(); host && delay > 0)
        host->Invoke(std::move(call), delay);
    else
        call();
}
