#pragma once
// A level's goal, as the level record's game_mode carries it.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(GoalTarget, int, NotAssign = -1, Score = 0, BringDown = 1, Gumtrail = 2, RescueVS = 3, RescueMouse = 4,
            RescueGingerMan = 5, BonusRoulette = 6, BonusScore = 7, Jelly = 8, Digging = 9, CollectCracker = 10,
            Max = 11)
