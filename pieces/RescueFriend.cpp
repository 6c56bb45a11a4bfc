#include "pieces/RescueFriend.h"

void RescueFriend::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayCommonIdleAnimation(prop);
}
