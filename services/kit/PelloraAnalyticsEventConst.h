#pragma once
// The currency sources and sinks the kit's events name, and the booster names.
#include <map>
#include <string>

#include "level/BoosterType.h"

namespace Analytics {

struct PelloraAnalyticsEventConst {
    static constexpr const char* EarnedSourceSaintPatrickSlotGame = "st_patrick_slot_game";
    static constexpr const char* EarnedSourceHalloweenSlotGame = "halloween_slot_game";
    static constexpr const char* EarnedSourceCoinShopAd = "coin_shop_ad";
    static constexpr const char* EarnedSourceBonusBox = "bonus_box";
    static constexpr const char* EarnedSourcePuzzleReward = "puzzle_reward";
    static constexpr const char* EarnedSourceCheat = "cheat";
    static constexpr const char* EarnedSourceEventCoin = "event_coin";
    static constexpr const char* SpentOpenAllClearRewardBox = "open_all";
    static constexpr const char* SpentOpenClearRewardBox = "open_box";

    // The in-play boosters' names; the other kinds have none.
    static const std::map<BoosterType, std::string>& BoosterNames();
};

}  // namespace Analytics
