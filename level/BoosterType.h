#pragma once
// The kinds of booster: the in-play boosters, the pre-level boosters and the extra moves. The
// player's state counts them, the analytics name them and the play's booster buttons use them.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(BoosterType, int, Hammer = 0, CandyPack = 1, Shuffle = 2, HBomb = 3, VBomb = 4, PrePlusMove = 5,
            PreHBomb = 6, PreSimpleBomb = 7, Max = 8, Move5 = 9, Move1 = 10, NONE = 11)
