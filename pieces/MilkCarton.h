#pragma once
// The milk carton: every hit raises the milk by one row; at the target height every carton goes.
#include "pieces/BlockInterface.h"

class MilkCarton : public BlockInterface {
public:
    bool EnableBoosterHammer() const override { return true; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return true; }
    bool CanBeCrushedByNearSlot() const override { return false; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
    // The common removal from the board, without any guard.
    void DestroyMilkCarton();
};
