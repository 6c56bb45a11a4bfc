#pragma once
// The crow: hopping to another cell after each turn; hits take it off the board.
#include "board/Side.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "pieces/BlockInterface.h"

class Crow : public BlockInterface {
public:
    // The side the crow faces: Right or Left.
    Side dir = Side::Right;
    int eventCountBorn = 0;
    // Scene data: the crow's visible body, hidden while an effect stands in for it.
    engine::Ref<engine::GameObject> ObjHide;

    bool EnableBoosterHammer() const override { return true; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return true; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) override;
    // The crow leaves the board toward its goal icon.
    virtual engine::Routine RemoveCrow();
    // The crow's hop of one after-turn step.
    virtual engine::Routine DoMoveCrow();
};
