#pragma once
// What a rewarded advert gives; the advert events name the reward by it.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(AdRewardType, int, Life = 0, BonusLevelKey = 1, PlayWithItem = 2, Coin = 3, PreBooster = 4, Package = 5,
            ViralTime = 6, OneCoin = 7, Help = 8, Star = 9, SpecificTime = 10, GuestBonus = 11, MessageLife = 12,
            DailySpin = 13, StartMove3 = 14, BonusBox = 15, ETC = 16)
