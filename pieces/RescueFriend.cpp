#include "pieces/RescueFriend.h"

void RescueFriend::Initialize() {
    StopSlotGravity();
}

void RescueFriend::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayCommonIdleAnimation(prop);
}
