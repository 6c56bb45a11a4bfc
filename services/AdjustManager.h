#pragma once
// The first attribution service: the session start, level starts and clear milestones, advert
// impressions, purchase starts, the daily spin and purchase revenue, each sent under its event
// token from the build settings (AdjustData). Nothing is sent while the age gate marks a child.
#include <string>

#include "engine/core/EnumNames.h"
#include "services/AttributionPurchase.h"

ENGINE_ENUM(AdjustLogType, int, None = 0, InterstitialAdsImpression = 1, RewardAdsImpression = 2, SessionStart = 3,
            LevelStart = 4, LevelClear1 = 5, LevelClear10 = 6, LevelClear20 = 7, LevelClear30 = 8, LevelClear40 = 9,
            LevelClear50 = 10, LevelClear60 = 11, LevelClear80 = 12, LevelClear100 = 13, LevelClear150 = 14,
            LevelClear200 = 15, PurchaseInitiated = 16, BonusSpin = 17)

class AdjustManager {
public:
    // Starts the SDK; called once by the first scene.
    static void Initialize();
    static void AppEventLog(AdjustLogType logType);
    // The token of a log type 1 to 17; empty for any other value.
    static std::string GetEventToken(AdjustLogType logType);
    // The clear milestones: levels 1, 10, 20, 30, 40, 50, 60, 80, 100, 150 and 200.
    static void AppEventLevelClearLog(int level);
    static void AppEventRevenueLog(const AttributionPurchase& purchase);
};
