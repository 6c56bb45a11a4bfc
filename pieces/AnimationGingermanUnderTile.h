#pragma once
// A figure buried under rock-candy tiles: the obstacles' idle pattern, except while its animator
// shows the figure turned ("Rotation_90").
#include "pieces/AnimationObject.h"

class AnimationGingermanUnderTile : public AnimationObject {
public:
    AnimationGingermanUnderTile() { aniType = IdleAnimationType::GingermanUnderTile; }
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;

protected:
    bool CanTriggerIdle() const override;
};
