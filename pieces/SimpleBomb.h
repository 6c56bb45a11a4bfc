#pragma once
// The bomb: blasts the 13 cells within two steps of its cell.
#include "level/Side.h"
#include "pieces/Chip.h"

class SimpleBomb : public Chip {
public:
    bool isBiggerBomb = true;
    bool isPaintJelly = false;
    bool isPaintJellyRoot = false;

    void Awake() override;
    void ShowCreateEffect() override;
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
    engine::Routine DestroyChipFunction() override;
    // One cell of the blast, offset from the bomb's cell.
    void SlotCrush(int x, int y, int offsetX, int offsetY);
    // The direction the blast travels into an offset; a diagonal one at random.
    static Side FindRollingDirection(int x, int y);
};
