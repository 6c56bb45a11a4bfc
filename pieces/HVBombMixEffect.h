#pragma once
// Two line bombs of any orientation: the whole row and the whole column of the effect's cell are
// swept outward at once, a pair of cells every 0.04 s. The rolling candy's line-bomb combination
// releases it too (isCandyMix set).
#include "pieces/BombMixEffect.h"

class HVBombMixEffect : public BombMixEffect {
public:
    int sx = 0;
    int sy = 0;
    bool isCompleteHLine = false;
    bool isCompleteVLine = false;

    void StartMixEffect() override;
    engine::Routine RemoveHLine(int x, int y, bool doPaintJelly);
    engine::Routine RemoveVLine(int x, int y, bool doPaintJelly);

private:
    engine::Routine MixRoutine();
    // Outward from (x, y) along (dx, dy) and back the other way, a pair of cells a step.
    engine::Routine Sweep(int x, int y, int dx, int dy, Side first, Side second, int steps, bool doPaintJelly);
};
