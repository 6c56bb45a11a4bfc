#pragma once
// The rainbow bomb, made by a line of five; crushed, it becomes the rainbow effect aimed at the
// colour that crushed it.
#include "pieces/Chip.h"

class RainbowBomb : public Chip {
public:
    void Awake() override;
    void ShowCreateEffect() override;
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
};
