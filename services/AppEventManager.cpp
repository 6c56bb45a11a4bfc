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

void AppEventManager::SendAppEventInGameItemEarned(Booster::BoosterType, ItemEarnedBy, int, int, int) {}
void AppEventManager::SendAppEventCoinEarned(int, int, int, int, ItemEarnedBy) {}
void AppEventManager::SendFirebaseAppEvent_Get() {}

void AppEventManager::SendAppEventDailyPlayerStatus() {}
void AppEventManager::SendAppEventPlayerSessionStart(int, SessionStartedAs) {}
void AppEventManager::SendAppEventPlayerADSource() {}
