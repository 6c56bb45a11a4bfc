#pragma once
// The rolling small candy; it comes with the candy. What the crush, the input and the
// combination table call of it is declared here.
#include "board/Side.h"
#include "pieces/BombMixEffect.h"

class SmallCandyMixEffect : public BombMixEffect {
public:
    void Rolling(Side side);
    // The start of a candy combination's roll.
    virtual void CreateMix(Side sideDirection);
};
