/*
 * Changes scenes in one coroutine, ChangeRoutine: close the curtain, hide and remove the old root,
 * free assets, bring in the new root, run its show step and open the curtain. A loaded root
 * announces itself through RegisterScene, which is how CurrentScene comes to point at it during
 * the load. Roots kept for a return stay in dicAllSceneClass and are reactivated instead of
 * loaded. LoadScene and the reload must both set OldScene and OldSceneType before the routine
 * runs, since it takes the root to remove from them.
 */
#include "frame/SceneControlManager.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Timing.h"
#include "engine/io/Resources.h"
#include "engine/ui/EventSystem.h"
#include "frame/PopupService.h"
#include "frame/SceneClass.h"

using engine::Color;
using engine::Routine;

// ChangeRoutine loads by its own literals, so a renamed scene has to be changed in both places.
const char* SceneControlManager::SceneNameOf(SceneType type) {
    switch (type) {
        case SceneType::Title:
            return "Title";
        case SceneType::Lobby:
            return "Lobby";
        case SceneType::Game:
            return "Game";
        default:
            return "";
    }
}

void SceneControlManager::DisableInput() {
    if (engine::EventSystem* system = engine::EventSystem::current()) {
        // The system is remembered so that EnableInput switches on the very one that was switched
        // off here.
        MainEventSystem = system;
        system->SetEnabled(false);
    }
}

void SceneControlManager::EnableInput() {
    if (MainEventSystem) MainEventSystem->SetEnabled(true);
}

void SceneControlManager::LoadScene(SceneType newSceneType, SceneChangeEffect sceneChangeEffect, Color fadeColor) {
    if (newSceneType == CurrentSceneType) {
        engine::Debug::LogWarning("Already loaded scene : " + engine::EnumName(newSceneType));
        return;
    }
    DisableInput();
    // Taken now, because CurrentScene is overwritten as soon as the new root is created.
    OldScene = CurrentScene;
    OldSceneType = CurrentSceneType;
    // The lambda takes its values as parameters, which are copied into the coroutine's frame.
    // Captures would live in the temporary lambda and be gone once this call returns.
    StartRoutine([](SceneControlManager* self, SceneType type, SceneChangeEffect effect, Color color) -> Routine {
        co_await self->ChangeRoutine(type, effect, color, false);
    }(this, newSceneType, sceneChangeEffect, fadeColor));
}

void SceneControlManager::ReloadGameScene() {
    StartRoutine(ReloadGameSceneRoutine());
}

Routine SceneControlManager::WaitCurtain(int state) {
    // Polls once a frame until the curtain leaves the given state. A curtain destroyed meanwhile
    // also ends the wait, so a change cannot hang on it.
    while (sceneChangeLoading && static_cast<int>(sceneChangeLoading->CurFadeState) == state)
        co_await engine::NextFrame{};
}

void SceneControlManager::DestroyOrPark(SceneClass* scene, SceneType type) {
    // A parked root keeps its map entry, so the next change to its type reactivates it. A
    // destroyed one must lose its entry, or that change would find a dead reference instead of
    // loading the scene.
    if (scene->DontDestroyAtSceneChange) {
        scene->gameObject()->SetActive(false);
        return;
    }
    dicAllSceneClass.erase(type);
    engine::Object::Destroy(scene->gameObject());
}

Routine SceneControlManager::ChangeRoutine(SceneType newSceneType, SceneChangeEffect sceneChangeEffect, Color fadeColor,
                                           bool insideReload) {
    IsLoadingScene = true;
    EventSceneChange.Invoke(CurrentSceneType, newSceneType);

    // Leaving the first scene takes the short road: no popups closed, no curtain, no hide start.
    if (CurrentSceneType != SceneType::FirstLoad) {
        if (PopupService* popups = PopupService::Installed()) popups->CloseAll();
        // The sum of squares is 0 only for (0, 0, 0, 0), which becomes (0, 0, 0, 1). A transparent
        // red (1, 0, 0, 0) sums to 1 and is left alone.
        const float sq = fadeColor.r * fadeColor.r + fadeColor.g * fadeColor.g + fadeColor.b * fadeColor.b +
                         fadeColor.a * fadeColor.a;
        if (sq < 1e-10f) fadeColor.a = 1;  // the all-zero colour means opaque black
        if (sceneChangeEffect != SceneChangeEffect::None && sceneChangeLoading) {
            co_await sceneChangeLoading->FadeIn(newSceneType, sceneChangeEffect, nullptr, fadeColor);
            // FadeIn returns once the fade is set up, so the closing itself is waited for here;
            // the old root must not vanish in view of the player.
            co_await WaitCurtain(static_cast<int>(SceneCurtain::FadeState::FadeIn));
        }
        if (OldScene) OldScene->OnSceneHideStart();
    }

    // CurrentSceneType still names the scene being left; it changes only once the new root is
    // there.
    if (CurrentSceneType == SceneType::Game) engine::Timing::KillAll();

    if (SceneClass* old = OldScene.get()) {
        old->OnSceneHideEnd();
        // The hide step may have destroyed the root, so the reference is tested again before the
        // root is used.
        if (OldScene) {
            const bool parked = old->DontDestroyAtSceneChange;
            DestroyOrPark(old, OldSceneType);
            if (!parked) OldScene = nullptr;
        }
    }

    // Runs after the old root is let go and before the new scene loads, so that both scenes'
    // assets need not be held together.
    co_await engine::Resources::UnloadUnusedAssets();

    if (auto cached = dicAllSceneClass.find(newSceneType); cached != dicAllSceneClass.end()) {
        CurrentScene = cached->second;
        CurrentSceneType = newSceneType;
        if (CurrentScene) CurrentScene->gameObject()->SetActive(true);
    } else {
        switch (newSceneType) {
            case SceneType::Game:
                // The pool scene is loaded ahead of the first Game scene and not again, as the
                // flag stays set.
                if (!isLoadGamePool) {
                    co_await engine::SceneRegistry::LoadSceneAdditiveAsync("GamePool");
                    isLoadGamePool = true;
                }
                co_await engine::SceneRegistry::LoadSceneAdditiveAsync("Game");
                break;
            case SceneType::Lobby:
                engine::SoundManager::StopAllSFX();
                co_await engine::SceneRegistry::LoadSceneAdditiveAsync("Lobby");
                break;
            case SceneType::Title:
                co_await engine::SceneRegistry::LoadSceneAdditiveAsync("Title");
                break;
            default:
                break;
        }
    }

    if (!CurrentScene) {
        engine::Debug::LogWarning("CurrentScene value is null");
    } else {
        // Enters a freshly loaded root in the map; a reactivated one is there already.
        if (!dicAllSceneClass.count(newSceneType)) dicAllSceneClass[newSceneType] = CurrentScene;
        CurrentSceneType = newSceneType;
        co_await CurrentScene->OnSceneShow();
    }

    if (sceneChangeEffect != SceneChangeEffect::None && sceneChangeLoading) {
        sceneChangeLoading->FadeOut(nullptr);
        co_await WaitCurtain(static_cast<int>(SceneCurtain::FadeState::FadeOut));
    }

    // A reload keeps input off and the flag set until its own curtain is gone.
    if (!insideReload) {
        EnableInput();
        IsLoadingScene = false;
    }
}

Routine SceneControlManager::ReloadGameSceneRoutine() {
    IsLoadingScene = true;
    DisableInput();
    if (PopupService* popups = PopupService::Installed()) popups->CloseAll();
    if (sceneChangeLoading) {
        co_await sceneChangeLoading->FadeIn(SceneType::Game, SceneChangeEffect::Color, nullptr, Color(0, 0, 0, 1));
        co_await WaitCurtain(static_cast<int>(SceneCurtain::FadeState::FadeIn));
    }
    // Makes the previous scene current again. For a game entered from the lobby the current type
    // goes from Game to Lobby, and the change below is then announced as Lobby to Game.
    RemoveCurrentScene();
    OldScene = CurrentScene;
    OldSceneType = CurrentSceneType;
    // The effect None keeps ChangeRoutine off the curtain, which this routine has closed and opens
    // itself.
    co_await ChangeRoutine(SceneType::Game, SceneChangeEffect::None, Color(0, 0, 0, 0), true);
    if (sceneChangeLoading) {
        sceneChangeLoading->FadeOut(nullptr);
        co_await WaitCurtain(static_cast<int>(SceneCurtain::FadeState::FadeOut));
    }
    EnableInput();
    IsLoadingScene = false;
}

void SceneControlManager::RemoveCurrentScene() {
    if (SceneClass* current = CurrentScene.get()) {
        current->OnSceneHideStart();
        if (CurrentScene) current->OnSceneHideEnd();
    }
    if (CurrentSceneType == SceneType::Game) engine::Timing::KillAll();
    // Fetched again because the hide steps may have destroyed the root; then only its map entry is
    // left to erase.
    if (SceneClass* current = CurrentScene.get()) {
        DestroyOrPark(current, CurrentSceneType);
    } else {
        dicAllSceneClass.erase(CurrentSceneType);
    }
    CurrentScene = OldScene;
    CurrentSceneType = OldSceneType;
}

void SceneControlManager::SetFirstMapToolSet(SceneClass* mapToolSceneClass) {
    // ChangeRoutine has no load for MapTool, so a later change to it finds the root through this
    // entry.
    dicAllSceneClass[SceneType::MapTool] = mapToolSceneClass;
    CurrentScene = mapToolSceneClass;
    CurrentSceneType = SceneType::MapTool;
}
