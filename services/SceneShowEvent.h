/*
 * Stores its one scene under "CurrentScene", the key SceneHideEvent also uses; the record name
 * tells them apart.
 */
#pragma once
// The app-analytics record SceneShow.
#include "frame/SceneType.h"
#include "services/FBAppEvent.h"

class SceneShowEvent : public FBAppEvent {
public:
    std::string_view LogName() const override { return "SceneShow"; }
    void SetData(SceneType sceneType) { _params.Set("CurrentScene", sceneType); }
};
