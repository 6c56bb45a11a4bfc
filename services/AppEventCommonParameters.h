#pragma once
// The values many analytics events share (time of day, platform, lives, purchases, install age,
// login gaps, the session's counters and time, the device), added to an event's dictionary under
// their own names; the calendar-day helpers other parts use to notice a new day; the label
// helpers of boosters, coin spending, scenes and reward items. Times come from engine::Clock, so
// a test sets the instant and the time zone; the day names follow a culture a test may set.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "engine/io/DateTime.h"
#include "frame/SceneType.h"
#include "level/BoosterType.h"
#include "level/ServerItemIndex.h"
#include "services/AnalyticsGameFacts.h"
#include "services/AppEventCommonParam.h"
#include "services/AppEventManager.h"
#include "services/AppEventValue.h"

class AppEventParams;

class AppEventCommonParameters {
public:
    using ParamType = AppEventCommonParam::ParamType;
    using ParamTypeIncGID = AppEventCommonParam::ParamTypeIncGID;

    // Nothing assigns them, so they stay empty.
    static inline std::string adNetworkName;
    static inline std::string adCampaignName;

    // The abbreviated day names of the current culture, Sunday first ("Sun" ... "Sat" unless set).
    static void SetDayNames(const std::array<std::string, 7>& names);
    static void ResetDayNames();

    // Adds the value under its key (replacing one there); nothing for the values without one.
    static void SetParam(AppEventParams& dicParam, ParamType paramType);
    static void SetParamIncGID(AppEventParams& dicParam, ParamTypeIncGID paramType, int gid);
    static void SetCommonParamList(AppEventParams& dicParam, std::span<const ParamType> paramList,
                                   std::span<const ParamTypeIncGID> paramGidList, int gid);

    // The same for a fixed list of either kind, in order.
    static void Add(AppEventParams& dicParam, std::initializer_list<ParamType> paramList) {
        for (ParamType type : paramList) SetParam(dicParam, type);
    }
    static void Add(AppEventParams& dicParam, std::initializer_list<ParamTypeIncGID> paramGidList, int gid) {
        for (ParamTypeIncGID type : paramGidList) SetParamIncGID(dicParam, type, gid);
    }

    static std::string GetPlatformName();
    // Days since the install (the stored install time); -1 without one.
    static int GetDurationAfterAccountCreated();
    // Whole days between the day of a Unix time and today (UTC); 0 when it is today or later.
    static int GetDurationDays(std::int64_t oldUnixTimeStamp);
    // Whole days between old's calendar day and today's (local time); 0 when old is today or later.
    static int GetDurationLocalDays(const engine::DateTime& oldDateTime);
    // True when old lies before now (local time) on another calendar day.
    static bool IsDifferentDay(const engine::DateTime& oldDateTime);

    static std::string GetCoinCategroyString(AppEventManager::CoinCategory byWhere);
    static std::string GetWhereSceneType(SceneType sceneType, AnalyticsGameFacts::TopPopup popup);
    static std::string GetBoosterName(BoosterType boosterType);
    static std::string GetServerItemRewardType(ServerItemIndex itemIndex, bool forStepSpin);
    static std::string GerServerItemNameForAppEvent(ServerItemIndex itemIndex);
    static std::string GetServerItemRewardTypeSpecific(ServerItemIndex itemIndex, int rewardCount, int buffTime = 0);
    static std::string GetServerItemRewardTypeSpecificV2(ServerItemIndex itemIndex, int rewardCount);
    static std::string GetServerItemIndexName(ServerItemIndex itemIndex);
    static const char* GetYesOrNo(bool value) { return value ? "YES" : "NO"; }

    // The player's state through the game's facts; null without a player.
    static const AnalyticsPlayer* Player();
    // The player's coins now (0 without a player).
    static int Coins();

    // The pieces of the values, apart for their rules.
    static std::string TimeStampDay();
    static std::string TimeStampTimeInADay();
    static std::string LifeRemains();
    // Int 0 without purchases (or a total that is no amount), else the float rounded to a tenth.
    static AppEventValue AveragePricePerPurchase(float totalDollar, int count);
    static int SessionTimeInSeconds();
    static int LevelHighestPlayable();
    static int HoursSinceLastSessionEnd();
    static int DaysSinceLastSessionEnd();
    static std::string DateOfInstall();
};
