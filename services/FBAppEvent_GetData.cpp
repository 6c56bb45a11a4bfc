/*
 * Captures the lives and coin balance at the moment of the call, and separately translates how an
 * item was earned into the origin the record sends.
 */
#include "services/FBAppEvent_GetData.h"

#include "services/AppEventCommonParameters.h"

void FBAppEvent_GetData::SetCaptureData() {
    LIFE = LivesText("unlimited");
    const AnalyticsPlayer* player = AppEventCommonParameters::Player();
    // No player counts as a balance of 0.
    B4_ZIREVU = player ? player->Coin : 0;
}

// Several sources can share an origin, so the mapping cannot be reversed: Daily_Bonus and
// Daily_Spin_Bonus both give DAILY_SPIN.
void FBAppEvent_GetData::SetOrigin(AppEventManager::ItemEarnedBy earnedBy) {
    using E = AppEventManager::ItemEarnedBy;
    using O = AppEventUtil::eGetOrigin;
    switch (earnedBy) {
        case E::Daily_Bonus:
        case E::Daily_Spin_Bonus:
            GET_ORIGIN = O::DAILY_SPIN;
            break;
        case E::Daily_Bonus_Double_Watch_AD:
            GET_ORIGIN = O::DAILY_SPIN_AD;
            break;
        case E::Package_Product:
            GET_ORIGIN = O::PAY;
            break;
        case E::RandomBox:
            GET_ORIGIN = O::SWINDLE;
            break;
        case E::Free_Coin:
            GET_ORIGIN = O::SHOP_REWARD;
            break;
        // A source without a case is recorded as ETC, which also overwrites an origin left from an
        // earlier capture.
        default:
            GET_ORIGIN = O::ETC;
            break;
    }
}
