#pragma once
// The base of every obstacle that sits in a board slot. The obstacle kinds come with the
// obstacles; what the board calls of every obstacle is declared here.
#include "engine/core/Object.h"
#include "pieces/AnimationObject.h"
#include "pieces/IBlockType.h"

class Slot;

class BlockInterface : public AnimationObject {
public:
    IBlockType blockType = IBlockType::None;
    // Being removed; set once and never cleared while the object lives.
    bool destroying = false;
    engine::Ref<Slot> slot;

    virtual bool EnableBoosterHammer() const { return false; }
    virtual bool EnableBoosterCandyCrane() const { return false; }
    virtual bool EnableBoosterCandyPack() const { return false; }
    // The kind's set-up once it is linked to its slot.
    virtual void Initialize() {}
    // One hit; the ids are the colour ids of the crush.
    virtual void BlockCrush(int fromCrushId, int subId);
    // Whether a crush in a neighbouring slot hits this obstacle.
    virtual bool CanBeCrushedByNearSlot() const { return false; }
    // Marks the obstacle as leaving and clears its kind in the board model; the object stays.
    void Crush();
};
