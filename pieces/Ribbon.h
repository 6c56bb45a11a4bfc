#pragma once
// A piece of a ribbon chain: its knots take hits; a chain without knots rolls up and goes.
#include <map>
#include <string>

#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/Side.h"
#include "pieces/BlockInterface.h"

class Ribbon : public BlockInterface {
public:
    bool CanRemoveRibbon = false;
    bool checkRemove = false;
    // The shape code: "H", "V", a corner "BL", "TL", "TR", "BR", or an end piece "S" + its open side.
    std::string curRibbonName;
    std::map<int, engine::Ref<engine::GameObject>> dicKnot;
    int knotLevel = 0;
    // The rolling sound while it plays.
    engine::SoundHandle loopSound;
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
    // The set-up of a piece of the shape: the slot's fall off, no links.
    void Initialize(const std::string& ribbonName);
    // With knots, takes one knot level; without, rolls up once the chain lets it. No event guard.
    void BlockCrush(int fromCrushId, int subId) override;

    // The neighbour in the chain that is not startRibbon.
    Ribbon* GetOtherRibbon(const Ribbon* startRibbon) const;
    // The knot of the level (1 to 3) shown; other levels do nothing.
    void CreateKnot(int level, const std::string& ribbonName);

    // The turn of a knot on a piece of the shape.
    static float KnotRotation(const std::string& ribbonName, float current);
    // The shape effect of a piece and its time, by shape, links and the side the rolling came from.
    static SpawnStringEffectType ShapeEffect(const std::string& ribbonName, bool linked, Side from, float& duration);

private:
    engine::Routine KnotRoutine(int level);
    engine::Routine RollingRoutine();
    // The neighbours of the chain set rolling from this piece.
    void SetNeighboursRolling();
    // The chain check of the board for this piece.
    bool ChainIsFree() const;
    bool removed_ = false;
};
