#include "pieces/MagicalCrow.h"

void MagicalCrow::PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) {
    if (type == IdleAnimationType::Crow) return;
    PlayCommonIdleAnimation(prop);
}
