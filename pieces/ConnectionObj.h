#pragma once
// The road connection piece: a piece of the road, collected when the road is joined; nothing
// hits it.
#include "pieces/BlockInterface.h"

class ConnectionObj : public BlockInterface {
public:
    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    // Ignores every hit.
    void BlockCrush(int, int) override {}
};
