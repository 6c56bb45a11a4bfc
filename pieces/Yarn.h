#pragma once
// A piece of a yarn path: its buttons take hits; a path without buttons unravels and goes.
#include <map>

#include "board/Side.h"
#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"

class Yarn : public BlockInterface {
public:
    // 0 to 3.
    int clothButtonLevel = 0;
    std::map<int, engine::Ref<engine::GameObject>> dicClothButton;
    std::map<Side, engine::Ref<Yarn>> dicYarn;
    std::map<Side, engine::Ref<engine::GameObject>> dicYarnImg;

    bool EnableBoosterHammer() const override { return clothButtonLevel > 0; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return clothButtonLevel > 0; }
    void Initialize() override;
    void BlockCrush(int fromCrushId, int subId) override;
};
