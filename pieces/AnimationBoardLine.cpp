/*
 * Plays the child particles whatever type and properties are passed.
 */
#include "pieces/AnimationBoardLine.h"

void AnimationBoardLine::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) {
    PlayChildParticleSystems();
}
