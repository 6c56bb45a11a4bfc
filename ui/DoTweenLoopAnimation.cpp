/*
 * Start launches a routine that waits, rewinds and replays the tween until the component is gone.
 */
#include "ui/DoTweenLoopAnimation.h"

#include "engine/core/Routine.h"
#include "engine/tween/TweenComponent.h"

namespace {
engine::Routine Loop(engine::Ref<engine::TweenComponent> tween, float delay) {
    while (tween) {
        co_await engine::Seconds{delay};
        // The component can be destroyed during the wait.
        if (!tween) co_return;
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
}  // namespace

void DoTweenLoopAnimation::Start() {
    auto* tween = GetComponent<engine::TweenComponent>();
    if (!tween) return;
    StartRoutine(Loop(engine::Ref<engine::TweenComponent>(tween), delay));
}
