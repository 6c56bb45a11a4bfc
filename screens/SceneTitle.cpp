/*
 * Shows the title while the logo grows, then prepares the adverts and loads the lobby. The load is
 * started by the end of the logo's tween, not by the show routine, which finishes earlier. The
 * backdrop sizing is a static helper that the lobby uses too.
 */
#include "screens/SceneTitle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/GlobalSetting.h"
#include "frame/SceneControlManager.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventManager.h"
#include "ui/UIManager.h"

// A square of the larger side covers the screen in either orientation. For a 1080 by 1920 screen
// and a canvas scale of 1.5, the side is 1920 / 1.5 = 1280 canvas units. Without a parent canvas
// the pixel count is used as it is, and a null backdrop is ignored.
void SceneTitle::SquareOfLargerSide(engine::RectTransform* rt) {
    if (!rt) return;
    float side = static_cast<float>(std::max(engine::Screen::width(), engine::Screen::height()));
    // Screen pixels in the units of the backdrop's canvas.
    if (auto* canvas = rt->gameObject()->GetComponentInParent<engine::Canvas>())
        side /= canvas->rootCanvas()->scaleFactor();
    rt->SetSizeDelta({side, side});
}

void SceneTitle::Start() {
    SquareOfLargerSide(_bgImage.get());
}

engine::Routine SceneTitle::OnSceneShow() {
    AppEventManager::Instance()->FirebaseSceneShowEvent(SceneType::Title);
    engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
    UIManager::Instance()->HideCoinCurrentMenuLayer();
    co_await engine::NextFrame{};
    // Done before the lobby loads, since the lobby's show step compares the last daily bonus date
    // with the clock.
    PlayerDataManager::Instance()->LoadLastDailyBonusDate();
    // Captures nothing, so it does not depend on this scene object when the tween ends.
    auto next = [] {
        AdNetworkManager::Instance()->AdNetworkInit();
        SceneControlManager::Instance()->LoadScene(SceneType::Lobby, SceneChangeEffect::Color,
                                                   engine::Color(0, 0, 0, 0));
    };
    // Grows from whatever scale the scene gives the logo up to one. Without a logo the lobby load
    // starts straight away.
    if (_imgLogo)
        engine::TransformTweens::DOScale(_imgLogo->transform(), engine::Vector3::one(), kLogoTime)->OnComplete(next);
    else
        next();
}

void SceneTitle::OnSceneHideEnd() {
    AppEventManager::Instance()->FirebaseSceneHideEvent(SceneType::Title);
}
