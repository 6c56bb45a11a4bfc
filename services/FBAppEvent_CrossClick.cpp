/*
 * Builds the click record from its own capture type, separate from the one for a promotion shown;
 * without it, LIFE and ORIGIN are left out.
 */
#include "services/FBAppEvent_CrossClick.h"

#include "services/AppEventDataManager.h"
#include "services/FBAppEvent_CrossClickData.h"

void FBAppEvent_CrossClick::SetData() {
    _params.Set("LV", CurrentLevel());
    AppEventDataManager* keeper = AppEventDataManager::Instance();
    if (const FBAppEvent_CrossClickData* data = keeper ? keeper->GetData<FBAppEvent_CrossClickData>() : nullptr) {
        _params.Set("LIFE", data->LIFE);
        _params.Set("ORIGIN", data->ORIGIN);
    }
    _params.Set("IS_TEST", IsTest());
}
