/*
 * Stores a scene change under two parameters; both arguments share a type, so swapped ones still
 * compile.
 */
#pragma once
// The app-analytics record SceneChange.
#include "frame/SceneType.h"
#include "services/FBAppEvent.h"

class SceneChangeEvent : public FBAppEvent {
public:
    std::string_view LogName() const override { return "SceneChange"; }
    void SetData(SceneType currentScene, SceneType newScene) {
        _params.Set("CurrentScene", currentScene);
        _params.Set("NewScene", newScene);
    }
};
