/*
 * Plays the child particle systems at once, ignoring the entry's settings.
 */
#include "pieces/AnimationRailPortal.h"

void AnimationRailPortal::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) {
    PlayChildParticleSystems();
}
