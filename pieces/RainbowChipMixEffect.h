#pragma once
// A rainbow bomb with a colour: a bolt flies from the effect's cell to every piece of that colour,
// 0.1 s apart in random order, and each piece is crushed when its bolt lands. A rainbow bomb
// crushed by a blast runs it too, aimed at the blast's colour (or at the colour with most pieces).
#include <vector>

#include "engine/core/Object.h"
#include "pieces/RainbowUseMixEffect.h"

class RainbowChipMixEffect : public RainbowUseMixEffect {
public:
    void StartMixEffect() override;

    // The holders of the pieces a rainbow aimed at targetId hits, in board order: that colour's
    // pieces of any kind; with -1, the colour with most pieces (the lowest id on ties, red when
    // no piece has a colour).
    static std::vector<engine::Ref<SlotForChip>> Targets(int targetId);

private:
    engine::Routine MixRoutine();
    // The bolt to a piece at share t of 11 cells away; gives its flight time.
    float ThrowTo(const Chip& piece, float t);
};
