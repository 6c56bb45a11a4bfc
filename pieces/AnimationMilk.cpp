/*
 * Freezes the particles under `milk` even when the base Start returns early, and plays all child
 * particles on request.
 */
#include "pieces/AnimationMilk.h"

#include "engine/core/GameObject.h"

void AnimationMilk::Start() {
    AnimationObject::Start();
    FreezeParticleSystems(milk.get());
}

void AnimationMilk::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) {
    PlayChildParticleSystems();
}
