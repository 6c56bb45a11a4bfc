#pragma once
// The cracker of a milk level: cannot be crushed, and is collected as soon as its holder is an
// exit cell.
#include "engine/core/Routine.h"
#include "pieces/Chip.h"

class OreoCracker : public Chip {
public:
    void Awake() override;
    // The fall, then the exit check.
    void Update() override;

protected:
    // Its Update watches for the exit cell every frame.
    bool SleepsWhenSettled() const override { return false; }

public:
    engine::Routine CollectChip();
};
