/*
 * Registers each scene root with the switcher and supplies the default show step.
 */
#include "frame/SceneClass.h"

#include "frame/SceneControlManager.h"

void SceneClass::Awake() {
    SceneControlManager::Instance()->RegisterScene(this);
}

engine::Routine SceneClass::OnSceneShow() {
    co_await engine::NextFrame{};
}
