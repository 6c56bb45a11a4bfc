#pragma once
// Two bombs: 0.45 s after the mix every cell of the 5 by 5 square round the effect's cell is
// crushed in one frame.
#include "level/Side.h"
#include "pieces/BombMixEffect.h"

class SimpleSimpleMixEffect : public BombMixEffect {
public:
    int sx = 0;
    int sy = 0;

    void StartMixEffect() override;
    // The bomb's rule: the larger offset decides, a random one of the two on equal ones.
    static Side FindRollingDirection(int x, int y);

private:
    engine::Routine MixRoutine();
};
