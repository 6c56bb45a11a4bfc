#pragma once
// The scene switcher: moves from one scene root to another behind the curtain.
#include <map>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "frame/MonoSingleton.h"
#include "frame/SceneClass.h"
#include "frame/SceneCurtain.h"
#include "frame/SceneType.h"

namespace engine {
class EventSystem;
}

class SceneControlManager : public MonoSingleton<SceneControlManager> {
public:
    engine::Ref<SceneClass> CurrentScene;
    SceneType CurrentSceneType = SceneType::None;
    std::map<SceneType, engine::Ref<SceneClass>> dicAllSceneClass;
    bool isLoadGamePool = false;
    bool IsLoadingScene = false;
    engine::Ref<engine::EventSystem> MainEventSystem;
    engine::Ref<SceneClass> OldScene;
    SceneType OldSceneType = SceneType::None;
    // The curtain, set in scene data.
    engine::Ref<SceneCurtain> sceneChangeLoading;
    // A change from the first type to the second begins; the analytics hear of it.
    static inline engine::Event<SceneType, SceneType> EventSceneChange;

    // Starts a change to another scene type and returns at once. The current type is refused
    // with a warning. A change already running is not refused: callers that must not overlap
    // one test IsLoadingScene.
    void LoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect, engine::Color fadeColor);
    // Restarts the play scene behind a black curtain.
    void ReloadGameScene();
    // Hides and removes the current root at once; the previous root becomes current again.
    void RemoveCurrentScene();
    // Enters an editor root opened directly as the current MapTool scene.
    void SetFirstMapToolSet(SceneClass* mapToolSceneClass);

    // True when a switcher lives and its current scene is of that type; asking makes no switcher.
    static bool IsCurrentSceneType(SceneType type) { return HasInstance() && Instance()->CurrentSceneType == type; }

    // A root's creation makes it current (the type is not touched).
    void RegisterScene(SceneClass* scene) { CurrentScene = scene; }

    // The scene name loaded for a type (empty for types opened directly).
    static const char* SceneNameOf(SceneType type);

private:
    void DisableInput();
    void EnableInput();
    // The change routine; inside a reload it leaves input and IsLoadingScene to the reload.
    engine::Routine ChangeRoutine(SceneType newSceneType, SceneChangeEffect sceneChangeEffect, engine::Color fadeColor,
                                  bool insideReload);
    engine::Routine ReloadGameSceneRoutine();
    engine::Routine WaitCurtain(int state);
    void DestroyOrPark(SceneClass* scene, SceneType type);
};
