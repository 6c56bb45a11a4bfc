/*
 * Takes the coins and lives at the moment of the call; the origin and the product arrive through
 * their own setters.
 */
#include "services/FBAppEvent_PayData.h"

#include "services/AppEventCommonParameters.h"

void FBAppEvent_PayData::SetData(const std::string& shopType, const std::string& price) {
    const AnalyticsPlayer* player = AppEventCommonParameters::Player();
    // With no player the coins count as 0.
    B4_ZIREVU = player ? player->Coin : 0;
    LIFE = LivesText();
    SHOP_TYPE = shopType;
    PRICE = price;
}
