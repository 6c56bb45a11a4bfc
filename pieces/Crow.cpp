#include "pieces/Crow.h"

void Crow::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayCommonIdleAnimation(prop);
}
