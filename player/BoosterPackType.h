#pragma once
// The booster packs on sale; the player's state stores which were bought by their kind's name.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(BoosterPackType, int, CandyPack = 0, Hammer = 1, HBomb = 2, VBomb = 3, Coin9Pack = 4, ChristmasPack_1 = 5,
            ChristmasPack_2 = 6)
