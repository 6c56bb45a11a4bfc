#pragma once
// The milk of a road level: its particles play as its idle animation; the particles under `milk`
// stay still until then.
#include "engine/core/Object.h"
#include "pieces/AnimationObject.h"

class AnimationMilk : public AnimationObject {
public:
    AnimationMilk() { aniType = IdleAnimationType::MIlk; }
    engine::Ref<engine::GameObject> milk;
    void Start() override;
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
};
