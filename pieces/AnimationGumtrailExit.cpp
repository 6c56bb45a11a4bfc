/*
 * Sets the idle trigger at once, ignoring the entry's counts and stagger; without an animator
 * nothing happens.
 */
#include "pieces/AnimationGumtrailExit.h"

#include "engine/animation/Animator.h"

void AnimationGumtrailExit::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(AnimationController::IdleAnimationName);
}
