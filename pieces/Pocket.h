#pragma once
// The pocket: swallows the rolling candies that reach it; nothing else touches it.
#include "board/Side.h"
#include "pieces/BlockInterface.h"

class Pocket : public BlockInterface {
public:
    // A hammer would be spent for nothing: the pocket ignores hits.
    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return true; }
    bool CanBeCrushedByNearSlot() const override { return true; }
    // The base creation step, then the kind.
    void Awake() override;
    void Initialize() override;
    // Ignores every hit.
    void BlockCrush(int, int) override {}
    // A rolling candy has entered the pocket moving in direction.
    void GoalIn(Side direction);
};
