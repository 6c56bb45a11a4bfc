#pragma once
// The names of the stored settings that the analytics and the play session share.
#include <string>

#include "engine/core/EnumNames.h"

class LocalDataString {
public:
    ENGINE_NESTED_ENUM(StringIndex, int, OCCTokenCount = 0, OCCEnterDungeon, OCCLastDungeonOpenTime, OCCID,
                       OCCDidAnyBoosterUse, OCCDidUseRetryChance, OCCIsClearOneCoinChallenge, OCCIsOpeningDungeon,
                       OCCCurrentLevel, OCCDungeonOpenCount, OCCFirstGetTokenTime, OCCTokenCountSwitch,
                       OCCLevelCountForTokenTime, OCCDungeonLevelFailCount, OCCDungeonLevelPlayCount,
                       OCCClearCountPerDungeonLevel, OCCFailCountPerDungeonLevel, OCCMidRewardCountInDungeon,
                       OCCMidRewardCountInEvent, OCCMidRewardFailedCount, AbnormalTermination, IsDecreasingLife,
                       IsResetOneCoinChallenge, LastPlayedGid, LastQuestResetTime, HowManyTimesInAWeekResetQuest,
                       LastResetQuestCountTime)

    // The key name of an index; empty for a value outside the table.
    static const std::string& GetString(StringIndex index);
};
