#pragma once
// The in-game booster. It comes with the play session; the game tables only map reward items to
// its kinds.
#include "engine/core/EnumNames.h"

class Booster {
public:
    ENGINE_NESTED_ENUM(BoosterType, int, Hammer = 0, CandyPack = 1, Shuffle = 2, HBomb = 3, VBomb = 4,
                       PrePlusMove = 5, PreHBomb = 6, PreSimpleBomb = 7, Max = 8, Move5 = 9, Move1 = 10, NONE = 11)
};
