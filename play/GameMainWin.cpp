// The play controller's win: the end-of-level bonus show, its skip, saving the result and the
// result popups that lead to the next level or back to the lobby.
#include <algorithm>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/BuildInfoSettings.h"
#include "frame/GlobalSetting.h"
#include "frame/LocalizingStringManager.h"
#include "frame/SFXIndex.h"
#include "frame/SceneControlManager.h"
#include "frame/SoundSFX.h"
#include "frame/StringUtil.h"
#include "level/LevelEditing.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "pieces/Chip.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "play/InGameUIOrientationPortrait.h"
#include "play/ScoreManager.h"
#include "player/AdNetworkManager.h"
#include "player/NetRequestLevelClearRateLog.h"
#include "player/PlayerDataManager.h"
#include "player/SeasonSpinEventData.h"
#include "player/ServerDataTable.h"
#include "services/AdjustManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "ui/PopupCommon.h"
#include "ui/PopupManager.h"
#include "ui/PopupRequest.h"
#include "ui/UIManager.h"

namespace {

// The show takes these in turn, one for each move it spends: the third move gives SimpleBomb and
// the fourth starts again at ColorHBomb.
constexpr std::array<Powerup, 3> kBonusOrder{Powerup::ColorHBomb, Powerup::ColorVBomb, Powerup::SimpleBomb};

// Pieces of these types are destroyed by the show as they are. SimpleChip is absent because such a
// piece is first replaced by a powerup, at the cost of a move.
bool SetsOff(ChipType type) {
    return type == ChipType::SimpleBomb || type == ChipType::RainbowBomb || type == ChipType::HBomb ||
           type == ChipType::VBomb || type == ChipType::CandyChip;
}

// A piece the bonus may use: not being destroyed, in a slot that may be crushed.
Slot* BonusSlotOf(const Chip* chip) {
    if (!chip || chip->destroing) return nullptr;
    const SlotForChip* holder = chip->parentSlot.get();
    Slot* slot = holder ? holder->slot.get() : nullptr;
    return slot && slot->canBeCrush ? slot : nullptr;
}

// Scans the board afresh on each call and returns raw pointers, so a list must not be dereferenced
// after a co_await, when pieces may be gone. Without a board or slot group it is empty, and
// ProcessSweetFestival then goes straight to the result.
std::vector<Chip*> BoardPieces() {
    const BoardManager* board = BoardManager::main.get();
    engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    return group ? group->GetComponentsInChildren<Chip>() : std::vector<Chip*>{};
}

void LoadLobby() {
    SceneControlManager::Instance()->LoadScene(SceneType::Lobby, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
}

}  // namespace

// Starts the win sequence once: isGameResult turns away a second call, which would otherwise log
// the clear again and start another show. A test play goes back to the editor before anything is
// logged or saved.
void GameMain::ResultGameWin() {
    engine::Debug::Log("ResultGameWin");
    if (IsTestPlay()) {
        BackToMapTool();
        return;
    }
    if (isGameResult) return;
    const MapData* level = MapData::main.get();
    const int gid = level ? level->gid : 0;
    NetRequestLevelClearRateLog::RequestLevelClear(gid);
    UIManager::Instance()->CancelBooster();
    engine::SoundManager::StopMusic();
    isPlaying = false;
    isGameResult = true;
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->HideUITween();
    DoStartSweetFestival();
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Only a win on the player's current level ends the fail streak; a win on another level leaves
    // it. The stored copy is written along with the one in memory so the two agree.
    if (gid == player->CurrentLevelNo) {
        player->lastLevelStreakFailCount = 0;
        engine::PlayerPrefs::SetInt("lastLevelStreakFailCount", 0);
    }
}

void GameMain::DoStartSweetFestival() {
    SoundSFX::Play(SFXIndex::SweetFestivalFireworks);
    StartRoutine(ProcessSweetFestival());
}

// Runs as a coroutine in passes. Each pass spends the remaining moves on powerups, destroys them
// along with the special pieces already there, then scans again for what that left behind. It
// finishes by itself through PopupOpenWin, or is cut short by SkipGameEndBonus, which opens the
// result in its place.
engine::Routine GameMain::ProcessSweetFestival() {
    engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
    std::size_t order = 0;
    int pass = 0;
    isBonusTime = true;
    PopupManager::Instance()->CloseAllPopup();
    // Taken before the show spends any move, since SetMoveCount lowers moveCount below. The skip
    // bonus and the level-end events both need the count the player finished with.
    remainMoveCount = moveCount;

    // After the check below, only the emptiness of this list is read, so it does no harm that its
    // pieces are destroyed while the show runs.
    const std::vector<Chip*> pieces = BoardPieces();
    if (!pieces.empty()) {
        const bool specialLeft = std::any_of(pieces.begin(), pieces.end(), [](const Chip* chip) {
            const SlotForChip* holder = chip->parentSlot.get();
            const Slot* slot = holder ? holder->slot.get() : nullptr;
            return SetsOff(chip->chipType) && slot && slot->canBeCrush;
        });
        // With no special piece and no move left there is nothing to show, so the text, the skip
        // object and the loop sound are left out. The loop below then normally ends in its first
        // pass.
        if (specialLeft || moveCount > 0) {
            co_await ShowTextEffect(SpawnStringEffectType::TextEffectSweetParty);
            if (CPanelGameUI* panel = CPanelGameUI::Instance(); panel && panel->ObjTouchToSkipEndBonusTime)
                panel->ObjTouchToSkipEndBonusTime->SetActive(true);
            loopSound = SoundSFX::Play(SFXIndex::SweetFestivalLoop, true);
        }
        BoardManager* board = BoardManager::main.get();
        if (board && board->boardData) board->boardData->AddChipTypeInRandomList(&board->dicGeneratorSpecialDrop);

        while (isBonusTime) {
            while (!CanIWait()) co_await engine::NextFrame{};
            // Slots are held as Ref because both loops below wait between steps, and a slot may be
            // gone when its turn comes; get() is checked each time.
            std::vector<engine::Ref<Slot>> setOff;
            std::vector<Slot*> targets;
            for (Chip* chip : BoardPieces()) {
                Slot* slot = BonusSlotOf(chip);
                if (!slot) continue;
                if (SetsOff(chip->chipType)) setOff.emplace_back(slot);
                if (chip->chipType == ChipType::SimpleChip) targets.push_back(slot);
            }
            // The order matters when there are fewer moves than plain pieces: with 3 moves and 20
            // targets, only the first 3 after the shuffle are changed.
            QbUtils::Shuffle(targets);
            std::vector<engine::Ref<Slot>> targetRefs(targets.begin(), targets.end());
            // One move is spent per target. With 5 moves and 3 targets this pass uses 3, and the
            // other 2 wait for the next pass and its new list.
            for (const engine::Ref<Slot>& target : targetRefs) {
                if (moveCount <= 0) break;
                Slot* slot = target.get();
                // The board is fetched again because the wait at the end of the previous turn gave
                // it time to be removed. The check comes before SetMoveCount, so a lost slot costs
                // no move.
                if (!slot || !(board = BoardManager::main.get())) continue;
                SetMoveCount(moveCount - 1);
                SetScore(score + ScoreManager::Instance()->GetScoreUnit(ScoreType::RemainMove));
                SoundSFX::PlayCap(SFXIndex::Fusion);
                board->AddPowerup(slot->x, slot->y, kBonusOrder[order], -1);
                // Puts the new powerup in the same list as the special pieces found by the scan,
                // so it is destroyed in this pass too.
                setOff.push_back(target);
                // The index lives outside the pass loop, so the rotation carries on from one pass
                // to the next.
                order = (order + 1) % kBonusOrder.size();
                co_await engine::Seconds{0.16f};
            }
            for (const engine::Ref<Slot>& cell : setOff) {
                // The piece is read again from its slot because an earlier destruction in this
                // loop may have removed it or put it in the destroying state. A plain piece now in
                // the slot is left alone.
                Slot* slot = cell.get();
                Chip* chip = slot ? slot->GetChip() : nullptr;
                if (!chip || chip->chipType == ChipType::SimpleChip || chip->destroing) continue;
                chip->DestroyChip(-1, Side::Null, false);
                // Only the first pass goes piece by piece; later passes destroy their whole list
                // without a pause, which keeps long chains short.
                if (pass == 0) co_await engine::Seconds{0.1f};
            }
            // Powerups placed in this pass are in setOff as well, so an empty list means that
            // nothing was found or made. Leaving by break keeps isBonusTime true, which the check
            // after the loop relies on.
            if (setOff.empty() && moveCount <= 0) break;
            ++pass;
            co_await engine::Seconds{0.4f};
        }
        // The closing sound replaces the loop sound, so it is not played when the loop sound is
        // not running.
        if (engine::SoundManager::IsPlaying(loopSound)) {
            engine::SoundManager::Stop(loopSound);
            const int gid = MapData::main ? MapData::main->gid : 0;
            endSound = SoundSFX::Play(MapData::IsHardLevel(gid) ? SFXIndex::HardLevelEnd : SFXIndex::SweetFestivalEnd);
        }
        while (!CanIWait()) co_await engine::NextFrame{};
        co_await engine::Seconds{0.4f};
    }
    // A show that ended by itself still has isBonusTime set here. If it is false, the skip has
    // already opened the result, and going on would save and open it twice.
    if (!isBonusTime && !pieces.empty()) co_return;
    // Cleared before the result opens so that a late SkipGameEndBonus returns at its first check.
    isBonusTime = false;
    // The show is over: nothing is left to skip.
    if (CPanelGameUI* panel = CPanelGameUI::Instance(); panel && panel->ObjTouchToSkipEndBonusTime)
        panel->ObjTouchToSkipEndBonusTime->SetActive(false);
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    PopupOpenWin();
}

// Does at once what the rest of the show would lead to. The routine is stopped before the score is
// set, so it can no longer spend moves or open the result itself, and the score is set before
// PopupOpenWin, which saves it.
void GameMain::SkipGameEndBonus() {
    if (!isBonusTime) return;
    engine::SoundManager::Stop(loopSound);
    engine::SoundManager::StopMusic();
    engine::SoundManager::StopAllSFX();
    StopAllRoutines();
    isBonusTime = false;
    // The stopped routine never reaches its own line that lowers the frame rate, so it is done
    // here.
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    // With 5 moves left when the show began, this adds 50000.
    SetScore(score + remainMoveCount * 10000);
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) {
        panel->UpdateStarPoint(score);
        if (InGameUIOrientationPortrait* layout = panel->varPortrait.get(); layout && layout->TextScore)
            if (engine::Transform* parent = layout->TextScore->transform()->parent())
                parent->gameObject()->SetActive(false);
    }
    PopupOpenWin();
}

// Both endings of the show meet here. The events and the saved score come before the popups,
// because PlayNextLevel later replaces MapData::main and the cleared level's gid would be lost.
void GameMain::PopupOpenWin() {
    if (IsTestPlay()) return;
    const MapData* level = MapData::main.get();
    const int gid = level ? level->gid : 0;
    const int stars = ReportedStars(StarPoint);
    SendLevelEndEvents(true, GameFailResultReason::Clear, stars, remainMoveCount);
    PlayerDataManager::Instance()->UpdateLevelScore(gid, score, stars);
    DoGameResultProcess(true, GameFailResultReason::Clear);
}

// The reason is ignored here; only isSuccess picks the branch. outOfGame is set even for a test
// play, which opens no popup.
void GameMain::DoGameResultProcess(bool isSuccess, GameFailResultReason) {
    outOfGame = true;
    if (IsTestPlay()) return;
    if (isSuccess)
        OpenClearPopup();
    else
        ProcessGameLose();
}

void GameMain::OpenClearPopup() {
    if (CPanelGameUI* panel = CPanelGameUI::Instance())
        if (InGameUIOrientationPortrait* layout = panel->varPortrait.get())
            for (engine::RectTransform* part : {layout->TweenValueCollectInfo.get(), layout->TweenValueMoveInfo.get(),
                                                layout->TweenValueScoreInfo.get()})
                if (part) part->gameObject()->SetActive(false);
    ++AdNetworkManager::Instance()->GameClearedCountForAD;
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Clearing the flag keeps the same life from being given again at the next win.
    if (player->NeedGameClearAfterLifeIncrease) {
        player->IncreaseLife();
        player->NeedGameClearAfterLifeIncrease = false;
    }
    // Their own close leads to OnEventCloseBonusLevelClearReward.
    PopupManager* popups = PopupManager::Instance();
    // At most one reward popup opens per win, the bonus level's first. Each flag is cleared before
    // its popup is tried, and if none opens, control falls through to the clear popup, so the win
    // is not left without one.
    if (player->isBonusLevelClear) {
        player->isBonusLevelClear = false;
        if (popups->Open(PopupType::PopupBonusLevelClearReward, false, {}, {}, {}, false, false, true, true)) return;
    } else if (player->isSeansonSpinEventLevelClear) {
        player->isSeansonSpinEventLevelClear = false;
        const PopupType season = SeasonSpinEventData::GetCurrentEventPopupType();
        if (season != PopupType::PopupNone && popups->Open(season, false, {}, {}, {}, false, false, true, true)) return;
    }
    OnEventCloseBonusLevelClearReward();
}

void GameMain::OnEventCloseBonusLevelClearReward() {
    AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::GameStart_Automatic_Popup;
    // The callbacks may run after this controller is gone, so they hold a Ref and check it instead
    // of capturing this.
    engine::Ref<GameMain> self = this;
    PopupRequest clear;
    clear.enableBackCloseButton = false;
    clear.onClose = [self] {
        if (GameMain* game = self.get()) game->OnEventWinPopupClose();
    };
    clear.onOK = [self] {
        if (GameMain* game = self.get()) game->OnEventWinPopupNext();
    };
    const MapData* level = MapData::main.get();
    clear.level = level ? level->gid : 0;
    clear.score = score;
    clear.stars = ReportedStars(StarPoint);
    AdjustManager::AppEventLevelClearLog(clear.level);
    UIManager::OpenPopup(PopupType::PopupGameClearNew, clear);
}

void GameMain::OnEventWinPopupNext() {
    const MapData* level = MapData::main.get();
    const int gid = level ? level->gid : 0;
    // After the last level there is no next one to load, so Next leads to the lobby.
    if (gid == ServerDataTable::MAX_LEVEL) {
        LoadLobby();
        return;
    }
    // Asked from level 31 on, and once only: the mark is stored before the popup opens, so any
    // answer, or none, counts as asked. This path returns before the ad call below.
    if (gid > 30 && engine::PlayerPrefs::GetInt("Rating", 0) == 0) {
        engine::PlayerPrefs::SetInt("Rating", 1);
        const LocalizingStringManager* strings = LocalizingStringManager::Instance();
        engine::Ref<GameMain> self = this;
        auto next = [self] {
            if (GameMain* game = self.get()) game->PlayNextLevel();
        };
        auto rate = [self] {
            // The next level is set up before the store page opens, so its start popup is already
            // there when the player comes back.
            if (GameMain* game = self.get()) game->PlayNextLevel();
            engine::Application::OpenURL(
                StringUtil::Format(UIManager::STOREURL_FORMAT(), {BuildInfoSettings::Instance()->PackageName()}));
        };
        PopupManager::Instance()->OpenCommonPopup(PopupType::PopupCommonYesNo,
                                                  strings->GetLangValue("POPUP_RATING_TITLE"),
                                                  strings->GetLangValue("POPUP_RATING_DESC"), next, rate, next, true);
        return;
    }
    PlayNextLevel();
    AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(
        AppEventManager::AdAccessedBy::Level_Clear_Click_Next_Button, false);
}

// Takes the level from CurrentLevelNo, not from the cleared gid plus one: after a replay of level
// 12 with CurrentLevelNo at 40, level 40 is offered. Raw pointers taken earlier from MapData::main
// must not be used after the assignment.
void GameMain::PlayNextLevel() {
    MapData::main = std::make_shared<MapData>(PlayerDataManager::Instance()->CurrentLevelNo);
    engine::Ref<GameMain> self = this;
    PopupRequest start;
    start.onClose = [self] {
        if (GameMain* game = self.get()) game->OnEventWinPopupClose();
    };
    start.level = MapData::main->gid;
    UIManager::OpenPopup(PopupType::PopupGameStart, start);
}

// Closing either the clear popup or the next level's start popup ends here. The board is removed
// before the scene changes.
void GameMain::OnEventWinPopupClose() {
    if (BoardManager* board = BoardManager::main.get()) board->RemoveBoard();
    if (IsTestPlay())
        BackToMapTool();
    else
        GotoGameToLobby(false);
}

void GameMain::GotoGameToLobby(bool) {
    LoadLobby();
    const MapData* level = MapData::main.get();
    AppEventManager::Instance()->SendAppEventTimeSpent(SceneType::Game, level ? level->gid : 0);
}

// Returns to the scene in OldSceneType, provided that dicAllSceneClass has a non-empty entry for
// it. Only the MapTool scene is then told that the test play ended.
void GameMain::BackToMapTool() {
    SceneControlManager* switcher = SceneControlManager::Instance();
    const SceneType from = switcher->OldSceneType;
    const auto editor = switcher->dicAllSceneClass.find(from);
    if (editor == switcher->dicAllSceneClass.end() || !editor->second) {
        // A test play started without the editor has no editor scene to return to.
        engine::Debug::Log("BackToMapTool: no level editor scene");
        return;
    }
    switcher->LoadScene(from, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
    if (from != SceneType::MapTool) return;
    if (LevelEditing* editor = LevelEditing::Installed()) editor->TestPlayEnded();
}
