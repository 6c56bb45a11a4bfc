#pragma once
// The mark of a bring-down entry cell: its scene-data tweens restart as its idle animation.
#include "pieces/AnimationObject.h"

class AnimationBringdownEntry : public AnimationObject {
public:
    AnimationBringdownEntry() { aniType = IdleAnimationType::BringdownEntryExit; }
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
};
