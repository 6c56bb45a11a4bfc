#pragma once
// A road connection piece: nothing crushes it; the milk of the joined road frees it once and it
// flies to the road's goal icon itself. No board kind places one.
#include "pieces/BlockInterface.h"

class ConnectionObj : public BlockInterface {
public:
    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    // The cell does not fall and loses its rock candy.
    void Initialize() override;
    // Ignores every hit.
    void BlockCrush(int, int) override {}
    // Once; later calls are ignored (false).
    bool Rescue();
};
