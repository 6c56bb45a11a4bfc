#include "services/AppEventManager.h"

AppEventTempBox AppEventManager::m_TempBox;

void AppEventManager::FirebaseSceneChangeEvent(SceneType, SceneType) {}
void AppEventManager::FirebaseSceneShowEvent(SceneType) {}
void AppEventManager::FirebaseSceneHideEvent(SceneType) {}

void AppEventManager::SendAppEventLevelStart(int, int, int, int, int, int, bool) {}
void AppEventManager::SendAppEventTimeSpent(SceneType, int) {}
void AppEventManager::SendAppEventPreBoosterUsed(int, int) {}
void AppEventManager::SendAppEventShowIntetstitialAD(AdAccessedBy) {}
void AppEventManager::SendFirebaseAppEvent_LvStart(int) {}

void AppEventManager::SendAppEventLevelClear(int, int, int, int) {}
void AppEventManager::SendAppEventLevelFail(int, int, int, int, const std::string&) {}
void AppEventManager::SendAppEventLevelReset(int) {}
void AppEventManager::SendAppEventPopupLevelCleared() {}
void AppEventManager::SendAppEventMovePackPurchased(int, int, int, int, int, const std::string&) {}
void AppEventManager::SendAppEventCoinConsumed(int, int, int, const std::string&, const std::string&) {}
void AppEventManager::SendAppEventRandomBoxResult(int, int, bool, int, int, int) {}

void AppEventManager::SendAppEventInGameItemEarned(BoosterType, ItemEarnedBy, int, int, int) {}
void AppEventManager::SendAppEventCoinEarned(int, int, int, int, ItemEarnedBy) {}
void AppEventManager::SendFirebaseAppEvent_Get() {}

void AppEventManager::SendFirebaseAppEvent_AppOpen() {}
void AppEventManager::SendAppEventDailyPlayerStatus() {}
void AppEventManager::SendAppEventPlayerSessionStart(int, SessionStartedAs) {}
void AppEventManager::SendAppEventPlayerADSource() {}
void AppEventManager::SendFirebaseAppEvent_Cross() {}
