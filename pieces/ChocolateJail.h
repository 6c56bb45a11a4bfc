#pragma once
// The chocolate jail: holds the piece of its cell until one hit breaks it.
#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"

class SlotGravity;

class ChocolateJail : public BlockInterface {
public:
    int eventCountBorn = 0;
    // The slot's fall component, kept while the jail stands.
    engine::Ref<SlotGravity> gravity;

    bool EnableBoosterHammer() const override { return true; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return true; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
    // Whenever the jail goes (also with the board), the kept fall component is switched on again.
    void OnDestroy() override;

    // How long the crush effect shows, and when the broken jail leaves its cell.
    static constexpr float kCrushEffectTime = 1.35f;
    static constexpr float kReleaseDelay = 0.5f;

protected:
    // The end of a broken jail: the fall component back on, then the common removal.
    void Release();
    bool CoversRescueFigure() const override { return true; }
};
