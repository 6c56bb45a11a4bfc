/*
 * Refreshes the advert capture and then asks the manager to send the record, in that order so that
 * the values are in place first.
 */
#include "services/FBAppEvent_ADEndData.h"

#include "services/AppEventCommonParameters.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"

void SendAdvertEnd(AppEventUtil::eADType type) {
    if (FBAppEvent_ADEndData* advert = AppEventDataManager::Instance()->GetData<FBAppEvent_ADEndData>()) {
        // Has to come before SetZirevu, because it sets both coin fields back to 0.
        advert->SetCapture();
        const AnalyticsPlayer* player = AppEventCommonParameters::Player();
        advert->SetZirevu(0, player ? player->Coin : 0);
        advert->SetADType(type);
    }
    AppEventManager::Instance()->SendFirebaseAppEvent_ADEnd();
}
