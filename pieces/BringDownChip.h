#pragma once
// A bring-down object (hat, bag or shoes): cannot be crushed, and is collected when it comes to
// rest on an exit cell.
#include "engine/core/EnumNames.h"
#include "engine/core/Routine.h"
#include "pieces/Chip.h"

class BringDownChip : public Chip {
public:
    ENGINE_NESTED_ENUM(BringDownSpriteType, int, Hat = 0, Bag = 1, Shoes = 2)

    BringDownSpriteType spriteType = BringDownSpriteType::Bag;

    void Awake() override;
    // The fall, then the exit check.
    void Update() override;

protected:
    // Its Update watches for the exit cell every frame.
    bool SleepsWhenSettled() const override { return false; }

public:
    engine::Routine CollectChip();
};
