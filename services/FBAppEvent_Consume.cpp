/*
 * Copies the coin spend's capture into the record, between the current level and the test flag.
 * Without a keeper or a capture, the six captured keys are left out.
 */
#include "services/FBAppEvent_Consume.h"

#include "services/AppEventDataManager.h"
#include "services/FBAppEvent_ConsumeData.h"

void FBAppEvent_Consume::SetData() {
    _params.Set("LV", CurrentLevel());
    AppEventDataManager* keeper = AppEventDataManager::Instance();
    if (const FBAppEvent_ConsumeData* data = keeper ? keeper->GetData<FBAppEvent_ConsumeData>() : nullptr) {
        _params.Set("B4_ZIREVU", data->B4_ZIREVU);
        _params.Set("LIFE", data->LIFE);
        _params.Set("CONSUME_ORIGIN", AppEventUtil::ToName(data->CONSUME_ORIGIN));
        // A text, not a number: it is "NULL" until SetAmt has run on the capture.
        _params.Set("CONSUME_AMT", data->CONSUME_AMT);
        _params.Set("MOVE_LEFT", data->MOVE_LEFT);
        _params.Set("GOAL_LEFT", data->GOAL_LEFT);
    }
    _params.Set("IS_TEST", IsTest());
}
