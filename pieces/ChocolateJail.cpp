#include "pieces/ChocolateJail.h"

void ChocolateJail::Initialize() {
    StopSlotGravity();
}

void ChocolateJail::BlockCrush(int, int) {}

void ChocolateJail::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayCommonIdleAnimation(prop);
}
