/*
 * Numbers the pieces and effects that SpawnStringBlock spawns; the values serve as table keys and
 * as bases to which a colour from 0 to 5 is added.
 */
#pragma once
// The kinds of pieces and combination objects of the "Blocks" pool; colour blocks of six run Red to Purple.
#include "engine/core/EnumNames.h"

// Only the first value is written out, so every other value is its position in the list.
// SpawnStringBlock.cpp uses such positions as bare numbers, for example 28 for
// SimpleSimpleMixEffect, 37 for LargeCandyMixEffect and 50 for BombMakeRed. A kind inserted in the
// middle shifts all later ones away from those numbers, so a new kind belongs after
// NumberChocolate (81).
ENGINE_ENUM(SpawnStringBlockType, int, SimpleBlockRed = 0, SimpleBlockOrange, SimpleBlockYellow, SimpleBlockGreen,
            SimpleBlockBlue, SimpleBlockPurple, BombRed, BombOrange, BombYellow, BombGreen, BombBlue, BombPurple,
            HBombRed, HBombOrange, HBombYellow, HBombGreen, HBombBlue, HBombPurple, VBombRed, VBombOrange, VBombYellow,
            VBombGreen, VBombBlue, VBombPurple, RainbowBomb, RainbowBombUse, SmallCandy, BringDownObjectBag,
            SimpleSimpleMixEffect, HVBombMixEffect, SimpleHBombMixEffect, SimpleVBombMixEffect, RainbowChipMixEffect,
            RainbowRainbowMixEffect, RainbowSimpleMixEffect, RainbowHBombMixEffect, RainbowVBombMixEffect,
            LargeCandyMixEffect, SmallCandyMixEffect, SmallCandyHVBombMixEffect, SmallCandySimpleBombMixEffect,
            SmallCandyRainbowBombMixEffect, CandyAfterMixEffectBomb, CandyAfterMixEffectHVBomb, PlusMoveChipRed,
            PlusMoveChipOrange, PlusMoveChipYellow, PlusMoveChipGreen, PlusMoveChipBlue, PlusMoveChipPurple,
            BombMakeRed, BombMakeOrange, BombMakeYellow, BombMakeGreen, BombMakeBlue, BombMakePurple, HBombMakeRed,
            HBombMakeOrange, HBombMakeYellow, HBombMakeGreen, HBombMakeBlue, HBombMakePurple, VBombMakeRed,
            VBombMakeOrange, VBombMakeYellow, VBombMakeGreen, VBombMakeBlue, VBombMakePurple, SmallCandyMake,
            RainbowBombMake, LargeCandyMake, RainbowRainbowMixMake, SmallCandyRolling, LargeCandyRolling, CandyBombRed,
            CandyBombOrange, CandyBombYellow, CandyBombGreen, CandyBombBlue, CandyBombPurple, OreoCracker,
            NumberChocolate)
