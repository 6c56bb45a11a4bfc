/*
 * Runs the lobby from its first frame to its hiding. The show step fills the level grid, then
 * decides on the daily spin, the advert banner, the support rewards request and the privacy policy
 * check, in that order. The static _firstLobby flag outlives the scene object, so a later lobby in
 * the same run behaves differently from the first. Button handlers only open popups.
 */
#include "screens/SceneLobby.h"

#include <algorithm>
#include <vector>

#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "frame/BuildInfoSettings.h"
#include "frame/GlobalSetting.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "frame/SceneControlManager.h"
#include "player/AdNetworkManager.h"
#include "player/NetRequestUserCSReward.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "screens/LobbySupportRewards.h"
#include "screens/SceneTitle.h"
#include "services/AppEventManager.h"
#include "ui/LevelGridView.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

using Olmo::UIModule::LevelGridData;

// The version is written only when the key is absent, so a later update of the game keeps the
// value first stored.
void SceneLobby::Awake() {
    SceneClass::Awake();
    if (!engine::PlayerPrefs::HasKey(kFirstInstalledVersion))
        engine::PlayerPrefs::SetString(kFirstInstalledVersion, BuildInfoSettings::Instance()->BuildVersion());
}

void SceneLobby::Start() {
    SceneTitle::SquareOfLargerSide(BGImage.get());
}

void SceneLobby::OnDestroy() {
    if (_grid) _grid->OnDestroyModule();
}

// Compares calendar dates, not elapsed hours: a bonus at 23:50 allows a spin at 00:10, while one
// at 00:10 blocks it until the next midnight. A last bonus later than now, as after the clock is
// set back, gives false.
bool SceneLobby::OffersDailySpin(engine::DateTime lastDailyBonus, engine::DateTime now, bool firstLobby) {
    return firstLobby && lastDailyBonus < now && lastDailyBonus.Date() != now.Date();
}

// The inner max keeps the upper bound at 1 or more, because std::clamp needs its low bound not
// above its high one. With 100 levels a stored 101 shows as 100; with MAX_LEVEL 0 the result is 1.
int SceneLobby::ShownCurrentLevel() {
    return std::clamp(PlayerDataManager::Instance()->CurrentLevelNo, 1, std::max(1, ServerDataTable::MAX_LEVEL));
}

engine::Routine SceneLobby::OnSceneShow() {
    AppEventManager::Instance()->FirebaseSceneShowEvent(SceneType::Lobby);
    UIManager::holdOnUpdateLife = false;
    engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
    UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
    engine::SoundManager::PlayConnection("Lobby");

    // Awaited, so the popups below open only once the grid is filled and scrolled.
    co_await GridRoutine();

    PlayerDataManager* player = PlayerDataManager::Instance();
    // Must be worked out before _firstLobby is cleared below, or the spin would never be offered.
    const bool dailySpin = OffersDailySpin(player->lastRecvDailyBonusDateTime, engine::Clock::Now(), _firstLobby);
    if (dailySpin)
        PopupManager::Instance()->Open(PopupType::PopupEventDailySpinReward, true,
                                       [] { Olmo::PrivacyPolicyAdapter::Instance().CheckSettingAndShowPolicyPopup(); });
    // The first lobby of a run sets up no banner; later ones do.
    if (!_firstLobby) AdNetworkManager::Instance()->InitBanner();
    _firstLobby = false;
    // SceneGame hides the banner, so it is brought back only when the player returns from there.
    if (SceneControlManager::Instance()->OldSceneType == SceneType::Game) AdNetworkManager::Instance()->ShowBanner();
    engine::Ref<SceneLobby> self(this);
    // The answer can arrive after the lobby is gone; the Ref is checked then and a late answer is
    // dropped.
    NetRequestUserCSReward::Request([self](const ResPacketUserCSReward* answer) {
        if (SceneLobby* lobby = self.get()) lobby->OnSupportRewards(answer);
    });
    // With a daily spin the policy check was handed to that popup as its callback, so it is made
    // here only when no spin opened.
    if (!dailySpin) Olmo::PrivacyPolicyAdapter::Instance().CheckSettingAndShowPolicyPopup();
}

// Fills the grid with levels 1 to MAX_LEVEL, waits a frame, and only then scrolls to the current
// level and activates the panel. A lobby without a grid finishes at once.
engine::Routine SceneLobby::GridRoutine() {
    if (!_grid) co_return;
    auto list = std::make_shared<std::vector<LevelGridData>>();
    for (int level = 1; level <= ServerDataTable::MAX_LEVEL; ++level) list->push_back(LevelGridData{level});
    _grid->SetInfo(list);
    co_await engine::NextFrame{};
    _grid->MovePos(ShownCurrentLevel());
    _grid->ActivatePanel(true);
}

void SceneLobby::OnSceneHideEnd() {
    UIManager::Instance()->HideCoinCurrentMenuLayer();
    AppEventManager::Instance()->FirebaseSceneHideEvent(SceneType::Lobby);
}

// A good, non-empty answer starts the reward routine on the lobby.
void SceneLobby::OnSupportRewards(const ResPacketUserCSReward* answer) {
    LobbySupportRewards::OnSupportRewards(this, answer);
}

void SceneLobby::OnPressOxbritePromotion() {
    PopupManager::Instance()->Open(PopupType::PopupOxbriteCrossPromotion, true);
}

void SceneLobby::OnPressDailySpin() {
    PopupManager::Instance()->Open(PopupType::PopupEventDailySpinReward, true);
}
