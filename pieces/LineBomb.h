#pragma once
// What the two line bombs share: blasting their line cell by cell, outward both ways, 0.04 s a
// step. The horizontal one runs along its row, the vertical one along its column.
#include "level/Side.h"
#include "pieces/Chip.h"

class LineBomb : public Chip {
public:
    void ShowCreateEffect() override;
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
    engine::Routine DestroyChipFunction() override;

protected:
    // Along its row (else its column).
    virtual bool Horizontal() const = 0;
    virtual engine::GameObject* MakeEffect() const = 0;
    virtual engine::GameObject* CrushEffect() const = 0;
};
