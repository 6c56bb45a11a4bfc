/*
 * Numbers the obstacle kinds so that the levels or colours of one kind are consecutive and can be
 * reached by arithmetic on the value.
 */
#pragma once
// The obstacle kinds, one value per kind and, where a kind has them, per level or colour.
#include "engine/core/EnumNames.h"

// A name without a number is one more than the name before it, so inserting one shifts its
// followers up to the next explicit value. SpriteDrink runs in threes from 51: SpriteDrink_4_HP2
// is 51 + 3 * 3 + 1 = 61. NumberChocolate_n must stay NumberChocolate + n, because the first fill
// of a board subtracts the two to get the piece's colour.
ENGINE_ENUM(IBlockType, int, None = 0, ChocolateJail = 1, FruitsBox = 2, CandyFactory_1 = 3, CandyFactory_2,
            CandyFactory_3, CandyFactory_4, CandyFactory_5, CandyFactory_6, Crunky_HP1 = 9, Crunky_HP2, Crunky_HP3,
            Mouse = 12, MouseBlockEnd = 13, Weed = 14, RescueFriend = 15, Crow = 16, MagicalCrow = 17, PastryBag = 18,
            Ribbon = 19, DiggingBlock = 20, Digging_HP1 = 21, Digging_HP2, Digging_HP3, Digging_HP1_Collect = 24,
            Digging_HP2_Collect, Digging_HP3_Collect, Digging_HP1_Bomb1 = 27, Digging_HP2_Bomb1, Digging_HP3_Bomb1,
            Digging_HP1_Bomb2 = 30, Digging_HP2_Bomb2, Digging_HP3_Bomb2, Digging_HP1_Bomb3 = 33, Digging_HP2_Bomb3,
            Digging_HP3_Bomb3, GreenSlime = 36, GreenSlimeChild = 37, DiggingBlank = 38, MilkCarton = 39, Pocket = 40,
            Yarn = 41, Digging_HP1_Treasure_G1 = 42, Digging_HP2_Treasure_G1, Digging_HP3_Treasure_G1,
            Digging_HP1_Treasure_G2 = 45, Digging_HP2_Treasure_G2, Digging_HP3_Treasure_G2,
            Digging_HP1_Treasure_G3 = 48, Digging_HP2_Treasure_G3, Digging_HP3_Treasure_G3, SpriteDrink_1_HP1 = 51,
            SpriteDrink_1_HP2, SpriteDrink_1_HP3, SpriteDrink_2_HP1, SpriteDrink_2_HP2, SpriteDrink_2_HP3,
            SpriteDrink_3_HP1, SpriteDrink_3_HP2, SpriteDrink_3_HP3, SpriteDrink_4_HP1, SpriteDrink_4_HP2,
            SpriteDrink_4_HP3, SpriteDrink_5_HP1, SpriteDrink_5_HP2, SpriteDrink_5_HP3, SpriteDrink_6_HP1,
            SpriteDrink_6_HP2, SpriteDrink_6_HP3, NumberChocolate = 69, NumberChocolate_1 = 70, NumberChocolate_2,
            NumberChocolate_3, NumberChocolate_4, NumberChocolate_5, NumberChocolate_6)
