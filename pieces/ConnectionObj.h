#pragma once
// A road connection piece: nothing crushes it; the milk of the joined road frees it once and it
// flies to the road's goal icon itself. No board kind places one.
#include "pieces/BlockInterface.h"

class ConnectionObj : public BlockInterface {
public:
    // The cell does not fall and loses its rock candy.
    void Initialize() override;
    // Once; later calls are ignored.
    void Rescue();
    void BlockCrush(int, int) override {}
};
