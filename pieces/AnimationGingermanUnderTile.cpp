/*
 * Runs the shared idle pattern, but CanTriggerIdle drops any trigger that falls due while the
 * animator is in "Rotation_90".
 */
#include "pieces/AnimationGingermanUnderTile.h"

#include "engine/animation/Animator.h"

void AnimationGingermanUnderTile::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayCommonIdleAnimation(prop);
}

bool AnimationGingermanUnderTile::CanTriggerIdle() const {
    const engine::Animator* a = animator.get();
    return !a || a->currentStateName() != "Rotation_90";
}
