/*
 * Converts the player's progress to and from the flat record kept by the server. FromPlayer and
 * LoadData are counterparts, so a change of unit or field order in one needs the same change in
 * the other. A ReqPacketSaveUserData fills itself through FromPlayer when it is constructed.
 */
#include "player/FacebookUserData.h"

#include <algorithm>
#include <map>

#include "engine/io/Clock.h"
#include "engine/io/Json.h"
#include "level/QbUtils.h"
#include "player/PlayerDataManager.h"
#include "player/ReqPacketSaveUserData.h"
#include "player/ServerDataTable.h"

FacebookUserData FacebookUserData::FromPlayer(const PlayerDataManager& player) {
    FacebookUserData data;
    data.gid = player.CurrentLevelNo;
    data.coin = player.Coin;
    data.all_clear_level = player.AllLevelCleared ? 1 : 0;
    // Saved as 0 whatever the player's state, so loading a copy made here sets IsFirstPlayer to
    // false.
    data.first_play = 0;
    data.pay_count = player.PayCount;
    // Money travels as whole cents: 12.5 dollars become 1250, and LoadData divides by 100 again.
    // The cast drops any fraction of a cent.
    data.pay_total = static_cast<int>(player.PayTotalDollar * 100);
    data.pay_double_shop = player.EnabledDoubleShopCoin ? 1 : 0;
    data.step_package_index = player.StepPackageIndex;
    data.count_fail_streak = player.lastLevelStreakFailCount;
    // The order ties field to slot, with booster_1 being BoosterCount[0]. LoadData lists the
    // fields in the same order.
    int* boosters[] = {&data.booster_1, &data.booster_2, &data.booster_3, &data.booster_4,
                       &data.booster_5, &data.booster_6, &data.booster_7, &data.booster_8};
    for (std::size_t i = 0; i < std::size(boosters); ++i) *boosters[i] = player.BoosterCount[i];
    // The loading side reads the last login as Unix seconds, so the saved copy carries it so.
    data.last_login_datetime = static_cast<int>(QbUtils::ConvertToTimestamp(player.lastLoginDateTime));
    data.last_daily_bonus = static_cast<int>(QbUtils::ConvertToTimestamp(player.lastRecvDailyBonusDateTime));
    if (!player.dicSyncToServerEtc.empty()) data.etc_1 = engine::json::WriteRecord(player.dicSyncToServerEtc);
    return data;
}

void FacebookUserData::LoadData() const {
    if (gid <= 0) return;
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (!player) return;
    // A level above the last one is brought down to MAX_LEVEL.
    player->CurrentLevelNo = std::clamp(gid, 1, ServerDataTable::MAX_LEVEL);
    player->Coin = coin;
    player->AllLevelCleared = all_clear_level == 1;
    player->IsFirstPlayer = first_play == 1;
    player->PayCount = pay_count;
    player->PayTotalDollar = static_cast<float>(pay_total) / 100.0f;
    player->EnabledDoubleShopCoin = pay_double_shop == 1;
    player->StepPackageIndex = step_package_index;
    player->lastLevelStreakFailCount = count_fail_streak;
    const int boosters[] = {booster_1, booster_2, booster_3, booster_4, booster_5, booster_6, booster_7, booster_8};
    for (std::size_t i = 0; i < std::size(boosters); ++i) player->BoosterCount[i] = boosters[i];
    player->lastLoginDateTime = QbUtils::UnixTimeStampToDateTime(last_login_datetime);
    // A stored 0 means no bonus time is known, so the time exactly one day ago is used in place of
    // the 1970 date that 0 would convert to.
    player->lastRecvDailyBonusDateTime = last_daily_bonus == 0 ? engine::Clock::Now() - engine::TimeSpan::FromDays(1)
                                                               : QbUtils::UnixTimeStampToDateTime(last_daily_bonus);
    // Text that does not parse leaves the player's present dicSyncToServerEtc untouched.
    if (etc_1 && !etc_1->empty())
        if (auto etc = engine::json::ReadRecord<std::map<std::string, int>>(*etc_1)) player->dicSyncToServerEtc = *etc;
}

ReqPacketSaveUserData::ReqPacketSaveUserData() {
    // Without a player object, user_data keeps its initial value.
    if (PlayerDataManager* player = PlayerDataManager::Instance()) user_data = FacebookUserData::FromPlayer(*player);
}
