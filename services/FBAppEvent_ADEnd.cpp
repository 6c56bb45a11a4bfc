/*
 * Copies the advert's capture into the record, between the player's current level and the test
 * flag. When the keeper or the capture is missing, the four captured keys are left out.
 */
#include "services/FBAppEvent_ADEnd.h"

#include "services/AppEventDataManager.h"
#include "services/FBAppEvent_ADEndData.h"

void FBAppEvent_ADEnd::SetData() {
    _params.Set("LV", CurrentLevel());
    AppEventDataManager* keeper = AppEventDataManager::Instance();
    if (const FBAppEvent_ADEndData* data = keeper ? keeper->GetData<FBAppEvent_ADEndData>() : nullptr) {
        _params.Set("LIFE", data->LIFE);
        _params.Set("AFTER_ZIREVU", data->AFTER_ZIREVU);
        _params.Set("GOT_ZIREVU", data->GOT_ZIREVU);
        _params.Set("TYPE", AppEventUtil::ToName(data->TYPE));
    }
    _params.Set("IS_TEST", IsTest());
}
