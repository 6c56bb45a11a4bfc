#include "pieces/Crow.h"

void Crow::Initialize() {
    StopSlotGravity();
}

void Crow::BlockCrush(int, int) {}

void Crow::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayCommonIdleAnimation(prop);
}

engine::Routine Crow::RemoveCrow() {
    co_return;
}

engine::Routine Crow::DoMoveCrow() {
    co_return;
}
