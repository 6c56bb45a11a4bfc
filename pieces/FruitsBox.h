#pragma once
// The fruit box: no hit, booster or neighbour crush reaches it; a fruit-box drag chain removes it.
#include "pieces/BlockInterface.h"

class FruitsBox : public BlockInterface {
public:
    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    // Ignores every hit.
    void BlockCrush(int, int) override {}
    // Takes the box off the board, back to the "Blocks" pool.
    void RemoveBlock();
};
