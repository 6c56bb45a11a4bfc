#pragma once
// The first attribution service. It comes with the attribution wrappers; what the scene roots and
// the level start call of it is declared here and sends nothing yet.
#include "engine/core/EnumNames.h"
#include "frame/MonoSingleton.h"

ENGINE_ENUM(AdjustLogType, int, None = 0, InterstitialAdsImpression = 1, RewardAdsImpression = 2, SessionStart = 3,
            LevelStart = 4, LevelClear1 = 5, LevelClear10 = 6, LevelClear20 = 7, LevelClear30 = 8, LevelClear40 = 9,
            LevelClear50 = 10, LevelClear60 = 11, LevelClear80 = 12, LevelClear100 = 13, LevelClear150 = 14,
            LevelClear200 = 15, PurchaseInitiated = 16, BonusSpin = 17)

class AdjustManager : public MonoSingleton<AdjustManager> {
public:
    void Init() {}
    void AppEventLog(AdjustLogType) {}
};
