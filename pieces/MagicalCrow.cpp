#include "pieces/MagicalCrow.h"

void MagicalCrow::Initialize() {
    StopSlotGravity();
}

void MagicalCrow::BlockCrush(int, int) {}

void MagicalCrow::PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) {
    if (type == IdleAnimationType::Crow) return;
    PlayCommonIdleAnimation(prop);
}

engine::Routine MagicalCrow::RemoveCrow() {
    co_return;
}

engine::Routine MagicalCrow::DoMoveCrow() {
    co_return;
}
