#pragma once
// An obstacle kind that comes with the obstacles. The idle animation it plays when the
// animation controller calls it is declared here.
#include "pieces/BlockInterface.h"

class ChocolateJail : public BlockInterface {
public:
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
};
