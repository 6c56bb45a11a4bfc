/*
 * Rewinds each tween, inactive children included, before playing it forward, so a repeated call
 * starts from the beginning.
 */
#include "pieces/AnimationBringdownEntry.h"

#include "engine/tween/TweenComponent.h"

void AnimationBringdownEntry::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) {
    for (engine::TweenComponent* tween : GetComponentsInChildren<engine::TweenComponent>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}
