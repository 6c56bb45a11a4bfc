/*
 * Gathers what happens during one level, from SetCapture, which stamps the start, to the getters
 * that turn the used items and the elapsed time into text. The Add methods build comma-separated
 * lists, each with a flag that tells whether its text is still the "NULL" placeholder.
 */
#include "services/FBAppEvent_LvFinishData.h"

#include <cmath>

#include "engine/io/Clock.h"
#include "engine/io/Format.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventUtil.h"

void FBAppEvent_LvFinishData::SetCapture(int level) {
    LV = level;
    LIFE = LivesText();
    startTime = engine::Clock::UtcNow();
    JEWEL_SHOP = "No";
    const AnalyticsPlayer* player = AppEventCommonParameters::Player();
    INITIAL_JEWEL = player ? player->Coin : 0;
    PURCHASE_MOVE = PURCHASE_MOVE_AD = MOVE_LEFT = RemainMoveCount = REWARD_BOOSTER = REWARD_INIT_MOVE = 0;
    PURCHASE_PRODUCT = PAY_PRODUCT = BOOSTER = "NULL";
    // These flags must fall together with the "NULL" texts above: one left true would make the
    // next addition read "NULL, " and the value.
    LV_CLEARED = isBooster = IsPurchase = IsPayProduct = false;
    GOAL_LEFT = "0";
    lstUseItem.clear();
}

void FBAppEvent_LvFinishData::AddPreBoosterUsed(const std::string& value) {
    // The first value replaces "NULL" and later ones are appended: "A", then "B", gives "A, B".
    BOOSTER = isBooster ? BOOSTER + ", " + value : value;
    isBooster = true;
}

void FBAppEvent_LvFinishData::AddPurchaseProduct(const std::string& strProduct, int cnt) {
    // Name and count are joined without a separator: "Move" and 3 give "Move3".
    const std::string item = engine::Format("{0}{1}", strProduct, cnt);
    PURCHASE_PRODUCT = IsPurchase ? PURCHASE_PRODUCT + ", " + item : item;
    IsPurchase = true;
}

void FBAppEvent_LvFinishData::AddPayProduct(const std::string& strPayProduct) {
    PAY_PRODUCT = IsPayProduct ? PAY_PRODUCT + ", " + strPayProduct : strPayProduct;
    IsPayProduct = true;
}

std::string FBAppEvent_LvFinishData::GetUseItemList() const {
    if (lstUseItem.empty()) return "NULL";
    std::string list = "[ ";
    for (std::size_t i = 0; i < lstUseItem.size(); ++i) {
        if (i) list += ", ";
        list += AppEventUtil::ToName(static_cast<BoosterType>(lstUseItem[i]));
    }
    return list + " ]";
}

std::string FBAppEvent_LvFinishData::GetPlayTime() const {
    return engine::Format("{0:F0}", (engine::Clock::UtcNow() - startTime).TotalSeconds());
}
