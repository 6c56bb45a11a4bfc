#pragma once
// The digging blank: a walled, uncrushable cell outside the dug window; nothing hits it.
#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"

namespace engine {
class Animator;
}

class DigBlank : public BlockInterface {
public:
    engine::Ref<engine::Animator> changeAnimator;
    int eventCountBorn = 0;

    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return true; }
    void Initialize() override;
    // Ignores every hit.
    void BlockCrush(int, int) override {}
};
