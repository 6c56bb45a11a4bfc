#pragma once
// The analytics event hub. Only the senders that other parts of the game call so far are
// declared; they send nothing yet.
#include "frame/MonoSingleton.h"
#include "frame/SceneType.h"

class AppEventManager : public MonoSingleton<AppEventManager> {
public:
    void FirebaseSceneChangeEvent(SceneType currentScene, SceneType newScene);
    void FirebaseSceneShowEvent(SceneType currentScene);
    void FirebaseSceneHideEvent(SceneType currentScene);
};
