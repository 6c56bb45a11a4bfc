/*
 * Creates one capture record of each kind when the singleton wakes and reports the app as opened
 * whenever it gains focus.
 */
#include "services/AppEventDataManager.h"

#include "services/AppEventManager.h"
#include "services/FBAppEvent_ADEndData.h"
#include "services/FBAppEvent_ConsumeData.h"
#include "services/FBAppEvent_CrossClickData.h"
#include "services/FBAppEvent_CrossData.h"
#include "services/FBAppEvent_GetData.h"
#include "services/FBAppEvent_LvFinishData.h"
#include "services/FBAppEvent_PayData.h"

void AppEventDataManager::Awake() {
    MonoSingleton::Awake();
    CreateData();
}

void AppEventDataManager::CreateData() {
    // A repeated call changes nothing, so record pointers handed out by GetData stay valid and no
    // kind is held twice.
    if (!_appEventData.empty()) return;
    _appEventData.push_back(std::make_unique<FBAppEvent_ADEndData>());
    _appEventData.push_back(std::make_unique<FBAppEvent_ConsumeData>());
    _appEventData.push_back(std::make_unique<FBAppEvent_CrossClickData>());
    _appEventData.push_back(std::make_unique<FBAppEvent_CrossData>());
    _appEventData.push_back(std::make_unique<FBAppEvent_GetData>());
    _appEventData.push_back(std::make_unique<FBAppEvent_LvFinishData>());
    _appEventData.push_back(std::make_unique<FBAppEvent_PayData>());
}

void AppEventDataManager::OnApplicationFocus(bool focused) {
    OnAppFocus(focused);
}

void AppEventDataManager::OnAppFocus(bool focused) {
    if (!focused) return;
    // Without a hub the event is skipped for this focus gain; nothing queues it for later.
    if (AppEventManager* hub = AppEventManager::Instance()) hub->SendFirebaseAppEvent_AppOpen();
}
