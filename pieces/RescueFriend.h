#pragma once
// The rescue friend: a figure buried under the board, freed when the cells over it are cleared.
#include "pieces/BlockInterface.h"

class RescueFriend : public BlockInterface {
public:
    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    // Ignores every hit.
    void BlockCrush(int, int) override {}
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
};
