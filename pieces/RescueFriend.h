#pragma once
// A friend waiting on the road of a road level: nothing crushes it; the milk of the joined road
// rescues it once, and it flies to its goal icon.
#include "engine/core/Routine.h"
#include "pieces/BlockInterface.h"

class RescueFriend : public BlockInterface {
public:
    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    // The cell does not fall and loses its rock candy.
    void Initialize() override;
    // Ignores every hit.
    void BlockCrush(int, int) override {}
    // Once; later calls are ignored (false).
    bool Rescue();
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;

private:
    engine::Routine RescueRoutine();
};
