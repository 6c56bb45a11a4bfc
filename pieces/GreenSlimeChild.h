#pragma once
// A slime child: covers the piece of its cell until one hit clears it.
#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"

class GreenSlimeParent;
class SlotGravity;

class GreenSlimeChild : public BlockInterface {
public:
    // The slot's fall component, switched off while the child stands.
    engine::Ref<SlotGravity> gravity;
    int eventCountBorn = 0;
    engine::Ref<GreenSlimeParent> parentSlime;

    bool EnableBoosterHammer() const override { return true; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return true; }
    bool CanBeCrushedByNearSlot() const override { return true; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;

protected:
    bool CoversRescueFigure() const override { return true; }
};
