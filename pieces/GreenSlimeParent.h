#pragma once
// The slime parent: after turns it breeds slime children into free cells around its brood.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"

class GreenSlimeChild;
class Slot;

class GreenSlimeParent : public BlockInterface {
public:
    // False: the next breeding is skipped (and the flag set back to true).
    bool CanBreeding = true;
    // Killed by the hammer; no more breeding.
    bool isCrushed = false;
    // A stun animation is starting.
    bool isEffecting = false;
    engine::Ref<engine::GameObject> objCrushedEffect;
    engine::Ref<engine::GameObject> objDeathLoopEffect;
    std::vector<engine::Ref<GreenSlimeChild>> listSimeChild;
    // The animator state restarted after breeding.
    std::string IdleAnimationName = "Obstacle_Slime_body_idle";
    std::vector<engine::Ref<Slot>> availableSlot;
    std::vector<engine::Ref<Slot>> searchedSlot;

    bool EnableBoosterHammer() const override { return !isCrushed; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
};
