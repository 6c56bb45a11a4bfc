/*
 * Turns a StringIndex into the key text of a stored setting by position in one fixed table.
 */
#include "player/LocalDataString.h"

#include <array>

namespace {
// The order must match StringIndex entry for entry: OCCTokenCount is 0 and AbnormalTermination 20.
// An entry inserted in only one of them would shift the later names onto other settings' keys.
const std::array<std::string, 27>& Keys() {
    static const std::array<std::string, 27> keys{
        "OCC_TokenCount",
        "OCC_EnterDungeon",
        "OCC_LastDungeonOpenTime",
        "OCC_ID",
        "OCC_DidAnyBoosterUse",
        "OCC_DidUseRetryChance",
        "OCC_IsClearOneCoinChallenge",
        "OCC_IsOpeningDungeon",
        "OCC_CurrentLevel",
        "OCC_DungeonOpenCount",
        "OCC_FirstGetTokenTime",
        "OCC_TokenCountSwitch",
        "OCC_LevelCountForTokenTime",
        "OCC_DungeonLevelFailCount",
        "OCC_DungeonLevelPlayCount",
        "OCC_ClearCountPerDungeonLevel",
        "OCC_FailCountPerDungeonLevel",
        "OCC_MidRewardCountInDungeon",
        "OCC_MidRewardCountInEvent",
        "OCC_MidRewardFailedCount",
        "AbnormalTermination",
        "IsDecreasingLife",
        "IsResetOneCoinChallenge",
        "LastPlayedGid",
        "LastQuestResetTime",
        "HowManyTimesInAWeekResetQuest",
        "LastResetQuestCountTime",
    };
    return keys;
}
}  // namespace

const std::string& LocalDataString::GetString(StringIndex index) {
    static const std::string none;
    // The unsigned cast turns a negative index into a huge one, so the single comparison below
    // covers both ends.
    const auto i = static_cast<std::size_t>(index);
    return i < Keys().size() ? Keys()[i] : none;
}
