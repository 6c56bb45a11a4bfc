/*
 * Numbers the objects 0 to 16 in the order of the name array in SpawnStringGamePlaying.cpp, so a
 * new kind needs its name at the same position.
 */
#pragma once
// The kinds of per-game objects of the "GamePlaying" pool.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(SpawnStringGamePlayingType, int, MovableBoardEffect = 0, BossCursorAppear, BossCursor, BossAttack, CrowMove,
            CrowBeAttacked, CrowRemove, MagicalCrowMove, MagicalCrowBeAttacked, MagicalCrowRemove, MagicalCrowAttack,
            MagicalCrowAttackedBlock, EffectDiggingCollect, EffectDiggingCollectTreasureG1,
            EffectDiggingCollectTreasureG2, EffectDiggingCollectTreasureG3, PocketCollect)
