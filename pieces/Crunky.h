#pragma once
// The crunky cracker: one to three levels, one lost per event in which it is hit.
#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"

namespace engine {
class Animator;
}

class Crunky : public BlockInterface {
public:
    engine::Ref<engine::Animator> changeAnimator;
    int eventCountBorn = 0;
    // Remaining levels; the template of each level sets it.
    int level = 1;

    bool EnableBoosterHammer() const override { return true; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return true; }
    bool CanBeCrushedByNearSlot() const override { return true; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
};
