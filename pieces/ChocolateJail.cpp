#include "pieces/ChocolateJail.h"

void ChocolateJail::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayCommonIdleAnimation(prop);
}
