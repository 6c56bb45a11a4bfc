#pragma once
// The pastry bag: every few turns it shoots a chocolate jail onto a piece of the board.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "pieces/BlockInterface.h"

class PastryBag : public BlockInterface {
public:
    // Turns counted since the last shot.
    int currentTurnCount = 0;
    engine::Vector3 effectPosOffset{0, 0, -1};
    // Destroyed by the hammer.
    bool isCrushed = false;
    // The next turn is skipped.
    bool isStunned = false;
    // From the board's second parameter layer; one jail is made per shot whatever its value.
    int makeChocolateCount = 1;
    // From the board's first parameter layer: turns between shots.
    int makeTurnCount = 1;
    engine::Ref<engine::GameObject> mObjCrushedEffect;
    engine::Ref<engine::GameObject> objCrushedEffect;
    engine::Vector3 PosOffset{1.7f, 10, 0};
    engine::RoutineHandle shotCoroutine;

    bool EnableBoosterHammer() const override { return !isCrushed; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
};
