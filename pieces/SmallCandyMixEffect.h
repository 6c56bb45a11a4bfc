#pragma once
// The rolling small candy; it comes with the candy. What the crush and the input call of it is
// declared here.
#include "board/Side.h"
#include "pieces/BombMixEffect.h"

class SmallCandyMixEffect : public BombMixEffect {
public:
    void Rolling(Side side);
};
