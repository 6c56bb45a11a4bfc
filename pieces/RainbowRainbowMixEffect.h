#pragma once
// Two rainbow bombs: after a long build-up the board is crushed in growing rings round the
// effect's cell, ring r holding the cells within distance r that no earlier ring took. The
// candy-pack booster runs the same rings with a short start and a camera shake.
#include "engine/core/Routine.h"
#include "pieces/BombMixEffect.h"

class RainbowRainbowMixEffect : public BombMixEffect {
public:
    static constexpr int kRingCount = 17;

    int sx = 0;
    int sy = 0;

    void StartMixEffect() override;
    // The candy-pack booster's routine; the booster starts it.
    engine::Routine BoosterKingCandyEffect();
    // A candy factory in the cell spews as for the candy-pack booster.
    void ProcessWorkingBlock(Slot* targetSlot);

private:
    engine::Routine MixRoutine();
    // What both routines start with: the holder, the matching hold, the board event, the drop
    // lock and the centre cell.
    engine::Routine Begin();
    engine::Routine CrushRings(bool booster);
    void End();

    // Whether the centre cell was painted with jelly when the effect began.
    bool painted_ = false;
};
