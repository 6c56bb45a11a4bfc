#pragma once
// The magical crow obstacle; it comes with the obstacles. It is found as a crow too, and answers
// only to its own idle-animation entries.
#include "pieces/Crow.h"

class MagicalCrow : public Crow {
public:
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
};
