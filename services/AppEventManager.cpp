#include "services/AppEventManager.h"

void AppEventManager::FirebaseSceneChangeEvent(SceneType, SceneType) {}
void AppEventManager::FirebaseSceneShowEvent(SceneType) {}
void AppEventManager::FirebaseSceneHideEvent(SceneType) {}
