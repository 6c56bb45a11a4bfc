#pragma once
// The scene switcher. It comes with the app frame; the level data only asks which scene is current.
#include "frame/SceneType.h"

class SceneControlManager {
public:
    // None until the app frame runs.
    static SceneControlManager* Instance() { return nullptr; }

    SceneType CurrentSceneType() const { return SceneType::None; }
};
