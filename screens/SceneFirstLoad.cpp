/*
 * Sets up the first scene and passes control to the title. Start registers this scene with the
 * scene manager and starts the services and the data load, then gives the move onward to the
 * splash screen as a callback. MoveLobbyScene sends the opening analytics before it asks for the
 * title.
 */
#include "screens/SceneFirstLoad.h"

#include "engine/io/Application.h"
#include "frame/GlobalSetting.h"
#include "frame/SceneControlManager.h"
#include "frame/SplashScreen.h"
#include "services/AdjustManager.h"
#include "services/AppEventManager.h"
#include "ui/GameDataLoadManager.h"
#include "ui/UIManager.h"

void SceneFirstLoad::Start() {
    engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
    SceneControlManager* switcher = SceneControlManager::Instance();
    switcher->CurrentScene = this;
    switcher->CurrentSceneType = SceneType::FirstLoad;
    AdjustManager::Initialize();
    UIManager::Instance()->HideCoinCurrentMenuLayer();
    GameDataLoadManager::Instance()->StartLoadData();
    // The callback may run well after Start returns, so it asks the Ref again and does nothing if
    // the scene is gone.
    engine::Ref<SceneFirstLoad> self(this);
    auto next = [self] {
        if (SceneFirstLoad* root = self.get()) root->MoveLobbyScene();
    };
    // With no splash assigned, the move to the title happens at once, still inside Start.
    if (_splashScreen)
        _splashScreen->WaitForSplashScreenAnimation(next);
    else
        next();
}

void SceneFirstLoad::MoveLobbyScene() {
    AppEventManager::Instance()->SendFirebaseAppEvent_AppOpen();
    AdjustManager::AppEventLog(AdjustLogType::SessionStart);
    SceneControlManager::Instance()->LoadScene(SceneType::Title, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
}
