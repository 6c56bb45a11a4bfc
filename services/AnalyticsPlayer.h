#pragma once
// The player's state as the analytics read it, taken from the player's data by the game's facts:
// the fields keep the player state's names.
#include <array>
#include <cstdint>

#include "engine/io/DateTime.h"

struct AnalyticsPlayer {
    static constexpr int MaxLIfe = 5;

    int Coin = 0;
    int Life = 0;
    bool infinityLife = false;
    bool NeedGameClearAfterLifeIncrease = false;
    // Boosters by kind 0 to 7.
    std::array<int, 8> BoosterCount{};
    int PayCount = 0;
    float PayTotalDollar = 0;
    std::int64_t LastPayUnixTimeStamp = 0;
    int CurrentLevelNo = 1;
    // The highest level the tables open.
    int MAX_LEVEL = 0;
    // UTC ticks of the install, 0 when none is stored.
    std::int64_t installTime = 0;
    engine::DateTime InstallDateTime;
    engine::DateTime lastLoginDateTime;
    bool IsFirstAppInstall = true;
    bool IsFirstSession = true;
    int adsCount = 0;
    engine::DateTime lastRecvDailyBonusDateTime;

    bool IsInfinityLife() const { return infinityLife; }
    bool IsPayUser() const { return PayCount > 0; }
};
