// The play controller's loss: the losing-streak bonus, the game over popup, continue and decline,
// and the quit and retry of a level.
#include <numeric>
#include <vector>

#include "board/BoardManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Timing.h"
#include "engine/io/PlayerPrefs.h"
#include "frame/SFXIndex.h"
#include "frame/SceneControlManager.h"
#include "frame/SoundSFX.h"
#include "frame/StringUtil.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "ui/PopupManager.h"
#include "ui/PopupRequest.h"
#include "ui/UIManager.h"

namespace {
// Gives 0 when no level is loaded.
int LevelId() {
    const MapData* level = MapData::main.get();
    return level ? level->gid : 0;
}
}  // namespace

void GameMain::ResultGameLose(GameFailResultReason reason) {
    engine::Debug::Log("ResultGameLose : " + engine::EnumName(reason));
    if (IsTestPlay()) {
        BackToMapTool();
        return;
    }
    // Lets a second report of the same loss pass without effect. DoGameContinue clears the flag,
    // so a continued game can be lost again.
    if (isGameResult) return;
    UIManager::Instance()->CancelBooster();
    SoundSFX::Play(SFXIndex::GameFailPopup);
    isPlaying = false;
    isGameResult = true;
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Only a loss on the player's current level adds to the streak; failing a replayed earlier
    // level does not. The new count is stored at once, before the popup routine reads it.
    if (LevelId() == player->CurrentLevelNo) {
        ++player->lastLevelStreakFailCount;
        engine::PlayerPrefs::SetInt("lastLevelStreakFailCount", player->lastLevelStreakFailCount);
    }
    StartRoutine(PopupFiveMoveMore(reason));
}

// The longer streak is tested first, as 6 would also pass the test for 3. A streak of 2 gives
// nothing, 4 gives two buffs and 6 or more gives four.
std::vector<int> GameMain::StreakBonusBuffs(int streak) {
    if (streak >= 6) return {5, 5, 3, 4};
    if (streak >= 3) return {5, 5};
    return {};
}

engine::Routine GameMain::PopupFiveMoveMore(GameFailResultReason reason) {
    // The flag stays set over all the waits below, so a second call made while the buffs are being
    // played ends here.
    if (isRecvLevelFailBonus) co_return;
    isRecvLevelFailBonus = true;
    const int streak = PlayerDataManager::Instance()->lastLevelStreakFailCount;
    // Each buff is played to its end before the next one starts, and the popup opens after the
    // last.
    for (int buff : StreakBonusBuffs(streak)) co_await PlayWithBuffItems(buff, 0);
    if (streak >= 3) co_await engine::Seconds{0.3f};
    // Kept in a member because PopupOpenLose runs later from the callback, which has no reason to
    // pass on.
    failReason = reason;
    engine::Ref<GameMain> self = this;
    PopupManager::Instance()->Open(GetGameOverPoupupType(), false, [self] {
        if (GameMain* game = self.get()) game->PopupOpenLose();
    });
    isRecvLevelFailBonus = false;
}

// Adds up all open goals in collect mode: a total of 1 opens the plain popup, 2 or more the one
// with collect info. Outside collect mode the total is 0, so the plain popup opens.
PopupType GameMain::GetGameOverPoupupType() const {
    const int left =
        isCollectMode ? std::accumulate(countOfEachTargetCount.begin(), countOfEachTargetCount.end(), 0) : 0;
    engine::Debug::LogError(StringUtil::Format("GetGameOverPoupupType: {0}", {left}));
    return left < 2 ? PopupType::PopupGameOver : PopupType::PopupGameOverCollectInfo;
}

void GameMain::PopupOpenLose() {
    UIManager::Instance()->HideCoinCurrentMenuLayer();
    AppEventGameFail();
    DoGameResultProcess(false, failReason);
}

void GameMain::AppEventGameFail() {
    AppEventTempBox& record = AppEventManager::m_TempBox;
    engine::PlayerPrefs::SetInt("CountFailStreak", ++record.countFailStreak);
    // 0 marks a lost game; the exit button sets -1 and a retry sets 1.
    record.didPlayerQuit = 0;
    SendLevelEndEvents(false, GameFailResultReason::Other, 0, moveCount);
}

void GameMain::ProcessGameLose() {
    OpenFailPopup();
}

// Opens no popup of its own: it loads the lobby and asks for an advert.
void GameMain::OpenFailPopup() {
    SceneControlManager::Instance()->LoadScene(SceneType::Lobby, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
    AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(AppEventManager::AdAccessedBy::Game_Fail, false);
}

// Takes back the flags that ResultGameLose set, so play goes on with the board as it stands.
void GameMain::DoGameContinue() {
    PlayGameBGM();
    waitContinue = false;
    isPlaying = true;
    isGameResult = false;
}

void GameMain::OnPressButtonExit() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    UIManager::holdOnUpdateLife = false;
    engine::Ref<GameMain> self = this;
    PopupRequest quit;
    // Nothing is quit until the player confirms. The quit mark is set before ProcessGameQuit,
    // which sends the level end events.
    quit.onOK = [self] {
        if (BoardManager* board = BoardManager::main.get()) board->RemoveTutorialOutlineEffect();
        AppEventManager::m_TempBox.didPlayerQuit = -1;
        if (GameMain* game = self.get()) game->ProcessGameQuit(false);
    };
    UIManager::OpenPopup(PopupType::PopupGameQuit, quit);
}

void GameMain::OnEventGameRetry() {
    // Without a life to spend, the running level is left untouched and the life shop opens
    // instead.
    if (PlayerDataManager::Instance()->AbleLife()) {
        AppEventManager::m_TempBox.didPlayerQuit = 1;
        ProcessGameQuit(true);
    } else {
        UIManager::Instance()->OnPopupShopLife(LevelId(), true);
    }
}

void GameMain::ProcessGameQuit(bool IsExitRetry) {
    PopupManager* popups = PopupManager::Instance();
    popups->CloseAllPopup();
    isPlaying = false;
    isGameResult = true;
    popups->CloseAllPopup();
    // Nothing may run on once the board is gone.
    engine::Timing::KillAll();
    StopAllRoutines();
    if (BoardManager* board = BoardManager::main.get()) board->RemoveBoard();
    // A test play ends here, before any events, adverts or loss of a life.
    if (IsTestPlay()) {
        BackToMapTool();
        return;
    }
    const int gid = LevelId();
    AppEventManager* events = AppEventManager::Instance();
    SendLevelEndEvents(false, GameFailResultReason::UserManualQuitButton, 0, moveCount);
    AdNetworkManager* adverts = AdNetworkManager::Instance();
    // Leaving goes to the lobby; the steps after this branch, from the new level start event to
    // the life taken, belong to a retry only.
    if (!IsExitRetry) {
        adverts->ShowInterstitialAdOrRewardAd(AppEventManager::AdAccessedBy::Game_Exit, true);
        GotoGameToLobby(false);
        return;
    }
    if (!IsGettingItem) events->SendAppEventLevelResetWithoutUsingMove(gid);
    AppEventTempBox& record = AppEventManager::m_TempBox;
    ++record.sessionGamePlayCount;
    events->SendAppEventLevelStart(gid, record.prevGamePlayCount, record.prevGameClearCount, record.prevGameFailCount,
                                   record.prevGameStar, record.prevGameBestScore, true);
    SceneControlManager::Instance()->ReloadGameScene();
    bool force = false;
    // Every second retry forces the advert: the first raises the count to 1, the second reaches 2,
    // sets force and starts again from 0.
    if (++retryCount >= 2) {
        retryCount = 0;
        force = true;
    }
    adverts->ShowInterstitialAdOrRewardAd(AppEventManager::AdAccessedBy::Game_Retry, force);
    TakeLifeForLevel(gid, false);
}
