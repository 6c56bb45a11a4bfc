#pragma once
// A rail portal: its particles play as its idle animation.
#include "pieces/AnimationObject.h"

class AnimationRailPortal : public AnimationObject {
public:
    AnimationRailPortal() { aniType = IdleAnimationType::RailPortal; }
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
};
