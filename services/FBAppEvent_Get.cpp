/*
 * Copies the coin gain's capture into the record, between the current level and the test flag.
 * Without a keeper or a capture, the four captured keys are left out.
 */
#include "services/FBAppEvent_Get.h"

#include "services/AppEventDataManager.h"
#include "services/FBAppEvent_GetData.h"

void FBAppEvent_Get::SetData() {
    _params.Set("LV", CurrentLevel());
    AppEventDataManager* keeper = AppEventDataManager::Instance();
    if (const FBAppEvent_GetData* data = keeper ? keeper->GetData<FBAppEvent_GetData>() : nullptr) {
        _params.Set("B4_ZIREVU", data->B4_ZIREVU);
        _params.Set("LIFE", data->LIFE);
        _params.Set("GET_ORIGIN", AppEventUtil::ToName(data->GET_ORIGIN));
        _params.Set("GET_AMT", data->GET_AMT);
    }
    _params.Set("IS_TEST", IsTest());
}
