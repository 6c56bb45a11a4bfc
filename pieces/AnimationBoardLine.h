#pragma once
// The light line along the board's edge: its particles play as its idle animation.
#include "pieces/AnimationObject.h"

class AnimationBoardLine : public AnimationObject {
public:
    AnimationBoardLine() { aniType = IdleAnimationType::BoardLine; }
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
};
