/*
 * Gives the record its name and stores the hidden scene under the key "CurrentScene".
 */
#pragma once
// The app-analytics record SceneHide.
#include "frame/SceneType.h"
#include "services/FBAppEvent.h"

class SceneHideEvent : public FBAppEvent {
public:
    std::string_view LogName() const override { return "SceneHide"; }
    void SetData(SceneType sceneType) { _params.Set("CurrentScene", sceneType); }
};
