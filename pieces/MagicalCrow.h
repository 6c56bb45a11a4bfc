#pragma once
// The magical crow: a crow that picks a piece to attack. It is found as a crow too, and answers
// only to its own idle-animation entries.
#include "pieces/Crow.h"

class MagicalCrow : public Crow {
public:
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
    engine::Routine RemoveCrow() override;
    engine::Routine DoMoveCrow() override;
};
