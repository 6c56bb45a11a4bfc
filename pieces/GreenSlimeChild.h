#pragma once
// A slime child: covers the piece of its cell until one hit clears it; then its parent skips a
// breeding.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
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
    // A child is set up by its parent only.
    void Initialize() override {}
    void Initialize(GreenSlimeParent* parent);
    void BlockCrush(int fromCrushId, int subId) override;
    // Whenever the child goes (also with the board), the kept fall component is switched on again.
    void OnDestroy() override;

    static constexpr float kRemoveTime = 0.333f;

protected:
    bool CoversRescueFigure() const override { return true; }

private:
    engine::Routine RemoveRoutine();
};
