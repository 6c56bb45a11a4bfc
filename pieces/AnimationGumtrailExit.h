#pragma once
// The road's exit gate: its animator's idle trigger.
#include "pieces/AnimationObject.h"

class AnimationGumtrailExit : public AnimationObject {
public:
    AnimationGumtrailExit() { aniType = IdleAnimationType::GumtrailExit; }
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
};
