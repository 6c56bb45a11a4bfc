#pragma once
// The candy piece (a small candy); crushed, it becomes a rolling candy sent across the blast.
#include "pieces/Chip.h"

class CandyChip : public Chip {
public:
    void Awake() override;
    void ShowCreateEffect() override;
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
    // Leaves its holder and goes back to the "Blocks" pool.
    void CrushCandyChip();
};
