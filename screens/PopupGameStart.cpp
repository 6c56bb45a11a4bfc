/*
 * Takes the level number from the popup request and keeps it in nStartLevel until the play button
 * uses it. Play checks that the level exists, closes the window, loads the map, and then either
 * enters the game scene or opens the life shop. The advert funnel method only records and reports
 * a step.
 */
#include "screens/PopupGameStart.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Clock.h"
#include "engine/ui/Text.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "services/AdjustManager.h"
#include "services/AppEventTempBox.h"
#include "ui/UIManager.h"

void PopupGameStart::SetPopupLevelStart(int level) {
    nStartLevel = level;
    if (TextLevel) TextLevel->SetText("Level " + std::to_string(level));
}

void PopupGameStart::OnEnable() {
    transform()->SetLocalScale(engine::Vector3::one());
    // A popup that is kept can be enabled many times, so its opening tween belongs here and not in
    // a one-time start.
    if (DontDestroy) StartPopupTween();
}

void PopupGameStart::OnEventButtonGamePlay(bool) {
    if (!MapData::dicServerGameData.contains(nStartLevel)) {
        engine::Debug::LogError("PopupGameStart : no level " + std::to_string(nStartLevel));
        return;
    }
    // The opener's close handling is kept for the life shop: closing it after a won level still
    // goes back to the lobby.
    PopupCallback openerClose = std::move(eventClose);
    // Cleared explicitly before OnEventClose, so that closing this window doesn't run the callback
    // now held in openerClose.
    eventClose = nullptr;
    OnEventClose();
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->lastPlayedLevel = nStartLevel;
    // The level is set before the life check and before any scene change, so the game scene finds
    // it ready.
    MapData::main = std::make_shared<MapData>(nStartLevel);
    if (player->AbleLife()) {
        AdjustManager::AppEventLog(AdjustLogType::LevelStart);
        SceneControlManager* switcher = SceneControlManager::Instance();
        if (switcher->CurrentSceneType == SceneType::Lobby)
            switcher->LoadScene(SceneType::Game, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
        else
            switcher->ReloadGameScene();
        GameMain::CompleteGameStart();
    } else {
        UIManager::Instance()->OnPopupShopLife(nStartLevel, true, std::move(openerClose));
    }
}

void PopupGameStart::SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step) {
    adCompletedStepReached = step;
    const double since =
        (engine::Clock::Now() - AppEventManager::m_TempBox.PurchaseFunnelStepElapsedTime).TotalSeconds();
    AppEventManager::Instance()->SendAppEventAdWatchingFunnel(
        step, static_cast<int>(since), beforeLife, PlayerDataManager::Instance()->Coin, AdRewardType::PlayWithItem, 1,
        AppEventManager::AdAccessedBy::Levelball_from_Lobby);
}
