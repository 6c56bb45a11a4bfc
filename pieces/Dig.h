#pragma once
// A digging block: earth of one to three levels, some holding a candy, a treasure or a surprise.
#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"

namespace engine {
class Animator;
}

class Dig : public BlockInterface {
public:
    engine::Ref<engine::Animator> changeAnimator;
    int eventCountBorn = 0;
    // Remaining levels; the template of each level sets it.
    int level = 1;

    bool EnableBoosterHammer() const override { return true; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return true; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
};
