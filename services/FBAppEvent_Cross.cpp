/*
 * Adds the level, the captured lives and origin, and the test flag; a missing capture drops the
 * middle two.
 */
#include "services/FBAppEvent_Cross.h"

#include "services/AppEventDataManager.h"
#include "services/FBAppEvent_CrossData.h"

void FBAppEvent_Cross::SetData() {
    _params.Set("LV", CurrentLevel());
    AppEventDataManager* keeper = AppEventDataManager::Instance();
    if (const FBAppEvent_CrossData* data = keeper ? keeper->GetData<FBAppEvent_CrossData>() : nullptr) {
        _params.Set("LIFE", data->LIFE);
        // Passed as an enumeration value rather than through ToName, so it keeps its number.
        _params.Set("ORIGIN", data->ORIGIN);
    }
    _params.Set("IS_TEST", IsTest());
}
