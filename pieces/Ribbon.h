#pragma once
// A piece of a ribbon chain: its knots take hits; a chain without knots rolls up and goes.
#include <map>
#include <string>

#include "board/Side.h"
#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"

class Ribbon : public BlockInterface {
public:
    bool CanRemoveRibbon = false;
    bool checkRemove = false;
    // The shape code: "H", "V", a corner "BL", "TL", "TR", "BR", or an end piece "S" + its open side.
    std::string curRibbonName;
    std::map<int, engine::Ref<engine::GameObject>> dicKnot;
    int knotLevel = 0;
    engine::Ref<engine::GameObject> loopSound;
    engine::Ref<Ribbon> nextRibbon;
    engine::Ref<Ribbon> prevRibbon;
    // The side of this piece from which the rolling reaches it.
    Side startDir = Side::Null;

    bool EnableBoosterHammer() const override { return knotLevel > 0; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return knotLevel > 0; }
    // Nothing: the ribbon's naming set-up stops the slot's fall.
    void Initialize() override {}
    void BlockCrush(int fromCrushId, int subId) override;
};
