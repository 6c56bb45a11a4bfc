#pragma once
// The item codes of server rewards, shop bundles and reward popups.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(ServerItemIndex, int, None = 0, Coin = 1, BoosterHammer = 7, BoosterCandyPack = 8, BoosterShuffle = 16,
            BoosterHBomb = 17, BoosterVBomb = 18, PreBoosterPlusMove = 19, PreBoosterHBomb = 20,
            PreBoosterSimpleBomb = 21, InfinityLife = 31, Max = 32)
