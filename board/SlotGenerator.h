#pragma once
// A generator cell: every frame that it stands empty it makes one piece just outside the board on
// its up side — a bring-down object when the level wants one, a draw from its weighted special
// drops, the next entry of its drop list, or a plain piece of a random colour.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ChipType.h"

class Chip;
class Slot;
class SlotForChip;

class SlotGenerator : public engine::Component {
public:
    engine::Ref<Slot> slot;
    engine::Ref<SlotForChip> slotForChip;
    int generatorDropIndex = 0;
    // Where new pieces appear, relative to the cell: one cell beyond its up side.
    engine::Vector3 vCreateOffset{};

    // Marks the cell as a generator and sets where its pieces appear.
    void Awake() override;
    void Update() override;

private:
    // A piece of the drop entry's kind and colour id at the creation point.
    Chip* MakePiece(ChipType kind, int colour, engine::Vector3 position);
    Chip* MakeRandomPiece(engine::Vector3 position);
};
