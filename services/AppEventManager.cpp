#include "services/AppEventManager.h"

AppEventTempBox AppEventManager::m_TempBox;

void AppEventManager::FirebaseSceneChangeEvent(SceneType, SceneType) {}
void AppEventManager::FirebaseSceneShowEvent(SceneType) {}
void AppEventManager::FirebaseSceneHideEvent(SceneType) {}
