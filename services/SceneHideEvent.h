#pragma once
// The app-analytics record SceneHide.
#include "services/FBAppEvent.h"
#include "frame/SceneType.h"

class SceneHideEvent : public FBAppEvent {
public:
    std::string_view LogName() const override { return "SceneHide"; }
    void SetData(SceneType sceneType) { _params.Set("CurrentScene", sceneType); }
};
