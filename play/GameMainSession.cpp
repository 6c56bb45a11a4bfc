// The play controller's level start, the bonus pieces and pre-boosters, the session loop and the road routine.
#include <algorithm>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Timing.h"
#include "engine/io/Application.h"
#include "engine/tween/TransformTweens.h"
#include "frame/GlobalSetting.h"
#include "frame/SFXIndex.h"
#include "frame/SceneControlManager.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/MapDataCollectBlock.h"
#include "level/QbUtils.h"
#include "pieces/AnimationController.h"
#include "pieces/BlockInterface.h"
#include "pieces/Chip.h"
#include "play/BoosterMagicHammer.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "player/AdNetworkManager.h"
#include "player/NetRequestLevelClearRateLog.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_LvFinishData.h"
#include "ui/PopupManager.h"
#include "ui/PopupRequest.h"
#include "ui/UIManager.h"

// ---- level start -----------------------------------------------------------------------------

bool GameMain::IsTestPlay() {
    // Without a scene controller there is no previous scene to judge by, and the level counts as
    // normal play.
    if (!SceneControlManager::HasInstance()) return false;
    const SceneType from = SceneControlManager::Instance()->OldSceneType;
    return from == SceneType::MapTool || from == SceneType::LevelTestTool;
}

void GameMain::CompleteGameStart() {
    const MapData* level = MapData::main.get();
    const int gid = level ? level->gid : 0;
    AppEventTempBox& record = AppEventManager::m_TempBox;
    ++record.sessionGamePlayCount;
    AppEventManager* events = AppEventManager::Instance();
    events->SendAppEventLevelStart(gid, record.prevGamePlayCount, record.prevGameClearCount, record.prevGameFailCount,
                                   record.prevGameStar, record.prevGameBestScore, false);
    NetRequestLevelClearRateLog::RequestLevelStart(gid);
    // The true argument holds the life display while the life is taken.
    TakeLifeForLevel(gid, true);
}

// Spends a life unless lives are unlimited, and notes in NeedGameClearAfterLifeIncrease whether
// one was taken.
void GameMain::TakeLifeForLevel(int gid, bool holdLifeCounter) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (!player->IsInfinityLife()) {
        // Set before DecreaseLife, so the hold is already in place when the number of lives
        // changes.
        if (holdLifeCounter) UIManager::holdOnUpdateLife = true;
        player->DecreaseLife();
        player->NeedGameClearAfterLifeIncrease = true;
    } else {
        player->NeedGameClearAfterLifeIncrease = false;
    }
    AppEventManager::Instance()->SendFirebaseAppEvent_LvStart(gid);
    if (FBAppEvent_LvFinishData* finish = AppEventDataManager::Instance()->GetData<FBAppEvent_LvFinishData>())
        finish->SetCapture(gid);
}

void GameMain::StartProto(int level) {
    StartProto(std::make_shared<MapData>(level));
}

namespace {
// What a goal plays at the start, and how many seconds the music waits for it. An empty jingle
// plays nothing and leaves the delay at 0.
struct GoalJingle {
    std::optional<SFXIndex> jingle;
    float musicDelay = 0;
};

GoalJingle JingleOf(GoalTarget goal) {
    switch (goal) {
        case GoalTarget::Score:
            return {SFXIndex::GameStartGoalTargetNormal, 3.6f};
        case GoalTarget::BringDown:
            return {SFXIndex::GameStartGoalTargetBringDown, 3.6f};
        case GoalTarget::Gumtrail:
            return {SFXIndex::GameStartGoalTargetGumtrail, 3.6f};
        case GoalTarget::RescueVS:
            return {SFXIndex::GameStartGoalTargetVS, 4.366f};
        case GoalTarget::RescueGingerMan:
            return {SFXIndex::GameStartGoalTargetGingerman, 4.366f};
        case GoalTarget::Jelly:
            return {SFXIndex::GameStartGoalTargetJelly, 2.7f};
        case GoalTarget::Digging:
            return {SFXIndex::GameStartGoalTargetDigging, 2.7f};
        // Goals not listed above get the empty entry, so their music starts without a delay.
        default:
            return {};
    }
}
}  // namespace

// Starts a level from its data. MapData::main is set first because the session and start steps
// below read the level from there, and the board is built before the session starts.
void GameMain::StartProto(std::shared_ptr<MapData> mapData) {
    BoardManager* board = BoardManager::main.get();
    if (!mapData || !board) {
        engine::Debug::LogError("StartProto without a level or a board");
        return;
    }
    MapData::main = mapData;
    // A hammer still selected when the last level was left must not reach this one.
    BoosterMagicHammer::isMagicHammerUsing = false;
    // The caller hands in the level object, which may carry positions from an earlier run, so both
    // go back to the first entry before the board is built.
    mapData->currentBoardDataIndex = 0;
    mapData->currentLineDataIndex = 0;
    isRecvLevelFailBonus = false;
    AppEventManager::m_TempBox.InitGamePlay();
    board->StartBoard();
    board->PrepareNextBoards();
    // Has to come before the start message and the music delay: StartSession stops the running
    // routines and would end the ones they start.
    StartSession(mapData->target, 0);
    CPanelGameUI* panel = CPanelGameUI::Instance();
    if (panel) panel->Reset(0, mapData->moveCount, mapData->scorePoint, mapData->collectBlocks, mapData->gid);
    // A level of several boards masks the screen around the board on its way to the next one.
    if (panel && mapData->SubMapCount() > 1 && !UIManager::Instance()->spriteBGMaskPortrait)
        panel->PrepareGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Gumtrail);

    if (IsTestPlay()) {
        // Test play skips the message and goes straight to the step that its closing would lead
        // to.
        ProcessAfterOnMessageStartCompleted();
    } else {
        // The popup may close after this controller is gone, so the callback holds a reference it
        // can test instead of a bare this.
        engine::Ref<GameMain> self = this;
        auto onClose = [self] {
            if (GameMain* game = self.get()) game->OnMessageStartCompleted();
        };
        // A goal message that cannot be shown must not leave the level waiting for its close.
        if (!PopupManager::Instance()->Open(PopupType::PopupGameMessageStart, true, onClose)) onClose();
    }

    if (panel) panel->ShowUITween();
    engine::SoundManager::StopMusic();
    const GoalJingle jingle = JingleOf(mapData->target);
    if (jingle.jingle) SoundSFX::Play(*jingle.jingle);
    // Restarts the music stopped above once the jingle has had its time, for example 3.6 seconds
    // for a Score goal.
    StartRoutine(SoundConnectDelay(jingle.musicDelay));
    AppEventManager::Instance()->SendAppEventTimeSpent(SceneType::Lobby, mapData->gid);

    if (engine::GameObject* group = board->slotGroup.get()) {
        doingStartCameraTween = true;
        engine::Transform* t = group->transform();
        // The full scale is read before the group shrinks to 0.7, because it is the value the
        // tween returns to.
        const engine::Vector3 normal = t->localScale();
        t->SetLocalScale({0.7f, 0.7f, 1});
        engine::Ref<GameMain> self = this;
        // Cleared on kill too: a board removed during the scale-in must not keep the pieces frozen.
        engine::TransformTweens::DOScale(t, normal, 0.8f)
            ->SetEase(engine::Ease::OutQuad)
            ->SetDelay(0.1f)
            ->OnKill([self] {
                if (GameMain* game = self.get()) game->doingStartCameraTween = false;
            });
    }

    PlayerDataManager* player = PlayerDataManager::Instance();
    if (player->CurrentLevelNo >= 300 && player->PayCount == 0 && showForceAD) {
        // Cleared before the ad is requested, so a later level start does not ask again while the
        // flag stays false.
        showForceAD = false;
        AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(
            AppEventManager::AdAccessedBy::First_Session_Game_Start, true);
    }
}

// Ends what is left of the previous session and starts the routines of the new one. The stops must
// come first, or they would end the new routines too.
void GameMain::StartSession(GoalTarget sessionType, int) {
    // Both stops are needed: FindingSolutionsRoutine runs through Timing, the other routines
    // through StartRoutine.
    engine::Timing::KillAll();
    StopAllRoutines();
    engine::Debug::Log("StartSession");
    const MapData* level = MapData::main.get();
    // Only a Jelly level has a first paint to wait for, so elsewhere the flag is set at once.
    if (!level || level->target != GoalTarget::Jelly) Slot::isFirstJellyComplete = true;
    StartRoutine(GamePlaySession());
    if (sessionType == GoalTarget::Gumtrail) StartRoutine(GumtrailRoutine());
    StartRoutine(ShowingHintRoutine());
    engine::Timing::RunCoroutine(FindingSolutionsRoutine());
    // A move kept from the last session belongs to another board and must not be offered as a
    // hint.
    bestMove.reset();
    if (AnimationController* controller = AnimationController::Instance()) controller->ProcessAnimation();
}

void GameMain::OnMessageStartCompleted() {
    // Reached when the message closes or could not be opened; test play bypasses this update.
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->UpdateTextBoosterCount();
    ProcessAfterOnMessageStartCompleted();
}

void GameMain::ProcessAfterOnMessageStartCompleted() {
    // The full frame rate covers the opening steps; FirstDyanmicBoard lowers it once they are
    // done.
    engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
    const MapData* level = MapData::main.get();
    BoardManager* board = BoardManager::main.get();
    const GoalTarget goal = level ? level->target : GoalTarget::Score;
    if (goal == GoalTarget::Jelly && board) {
        // Counts painted slots, so that comparing before and after shows whether the first paint
        // began.
        auto painted = [board] {
            int n = 0;
            if (engine::GameObject* group = board->slotGroup.get())
                for (const Slot* slot : group->GetComponentsInChildren<Slot>(true)) n += slot->IsPaintedJelly ? 1 : 0;
            return n;
        };
        const int before = painted();
        board->GenerateJellyFirst();
        board->GenerateEmptyTile();
        // A first paint that starts nothing would leave every swap refused.
        if (painted() == before) Slot::isFirstJellyComplete = true;
    }
    float delay = 0;
    if (goal == GoalTarget::Gumtrail) {
        // Holds the session loop and CheckGumtrail until FirstDyanmicBoard has finished and sets
        // isPlaying again.
        isPlaying = false;
        delay = 1;
    }
    StartRoutine(FirstDyanmicBoard(delay));
    if (level)
        if (const int tutorial = ServerDataTable::Instance()->GetTutorialIndex(level->gid); tutorial != -1) {
            PopupRequest card;
            card.tutorial = tutorial;
            UIManager::OpenPopup(PopupType::PopupLiteTutorial, card);
        }
}

engine::Routine GameMain::FirstDyanmicBoard(float delayTime) {
    // Stays true through the opening board, the pre-boosters and the bonus piece, and is cleared
    // near the end of this routine.
    isFirstBoardSetting = true;
    co_await engine::NextFrame{};
    co_await WaitDynamicBoard(true, delayTime);
    // Moves earned by an advert are given as three extra moves, through the same call as the
    // PrePlusMove booster.
    if (movesByAdvert) co_await PlayWithBuffItems(12, 3);

    PlayerDataManager* player = PlayerDataManager::Instance();
    const MapData* level = MapData::main.get();
    bool anyUsed = false;
    for (int slot = 0; slot < PlayerDataManager::PreBoosterSlots; ++slot) {
        if (!player->runPreBooster[static_cast<std::size_t>(slot)]) continue;
        const Booster::BoosterType type = player->enablePreBoosterIndexes[static_cast<std::size_t>(slot)];
        // PlayWithBuffItems returns no result, so the counter is read before and after to see
        // whether it gave anything.
        const int before = buffItemsGiven_;
        switch (type) {
            case Booster::BoosterType::PrePlusMove:
                co_await PlayWithBuffItems(12, 3);
                break;
            case Booster::BoosterType::PreHBomb:
                // This booster gives two pieces, one ColorHBomb and one ColorVBomb.
                co_await PlayWithBuffItems(3, 0);
                co_await PlayWithBuffItems(4, 0);
                break;
            case Booster::BoosterType::PreSimpleBomb:
                co_await PlayWithBuffItems(5, 0);
                co_await PlayWithBuffItems(5, 0);
                break;
            default:
                break;
        }
        AppEventManager::Instance()->SendAppEventPreBoosterUsed(level ? level->gid : 0, slot);
        // A pre-booster is spent only when it gave something.
        if (buffItemsGiven_ > before && static_cast<int>(type) < PlayerDataManager::BoosterKinds) {
            int& count = player->BoosterCount[static_cast<std::size_t>(type)];
            count = std::max(count - 1, 0);
            anyUsed = true;
        }
        // The choice is cleared whether or not the booster was spent, so it does not carry over to
        // the next level start.
        player->runPreBooster[static_cast<std::size_t>(PlayerDataManager::GetPreBoosterIndex(type))] = false;
        if (FBAppEvent_LvFinishData* finish = AppEventDataManager::Instance()->GetData<FBAppEvent_LvFinishData>())
            finish->AddPreBoosterUsed(AppEventUtil::ToName(type));
    }
    // Saved once after the loop, and only if a count changed.
    if (anyUsed) player->SaveBoosterData();

    // The help piece, a RainbowBomb, comes at exactly ten losses in a row, not at nine or eleven.
    if (player->lastLevelStreakFailCount == 10) co_await PlayWithBuffItems(6, 1);

    // From here the session loop may judge a lost level, since it waits for this flag before it
    // looks at the remaining moves.
    isTurnResultEnd = true;
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    isFirstBoardSetting = false;
    // The level is read again because it may have changed during the waits above. Play opens for a
    // Gumtrail level unless a result is already showing.
    if ((level = MapData::main.get()) && level->target == GoalTarget::Gumtrail && !isGameResult) isPlaying = true;
}

engine::Routine GameMain::PlayWithBuffItems(int buffID, int moveCount) {
    // Gifts wait for a quiet board, so successive ones are given one at a time.
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    // Bought or advert-given moves do not need a piece on the board.
    if (buffID == 12) {
        if (CPanelGameUI* panel = CPanelGameUI::Instance())
            panel->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moveCount, false);
        // Counted even without a panel. moveCount matters only for this gift; the pieces below
        // ignore it.
        ++buffItemsGiven_;
        co_return;
    }
    Powerup kind = Powerup::None;
    switch (buffID) {
        case 2:
            kind = Powerup::CandyChip;
            break;
        case 3:
            kind = Powerup::ColorHBomb;
            break;
        case 4:
            kind = Powerup::ColorVBomb;
            break;
        case 5:
            kind = Powerup::SimpleBomb;
            break;
        case 6:
            kind = Powerup::RainbowBomb;
            break;
        default:
            // An unknown id gives nothing and leaves buffItemsGiven_ alone, so a pre-booster would
            // not be spent for it.
            co_return;
    }
    BoardManager* board = BoardManager::main.get();
    engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    if (!group) co_return;
    // Only pieces no obstacle keeps inside are drawn from, so the draw always ends.
    std::vector<Slot*> cells;
    for (Chip* chip : group->GetComponentsInChildren<Chip>()) {
        const SlotForChip* holder = chip->parentSlot.get();
        Slot* slot = holder ? holder->slot.get() : nullptr;
        // Only simple chips that sit in a slot and are not being destroyed may be replaced, so
        // existing special pieces are not lost.
        if (chip->chipType != ChipType::SimpleChip || chip->destroing || !slot) continue;
        if (const BlockInterface* block = slot->GetBlock();
            block && MapData::IsBlockTypeIncludingChip(block->blockType))
            continue;
        cells.push_back(slot);
    }
    // With no cell to draw from, the gift is dropped without being counted.
    if (cells.empty()) co_return;
    Slot* cell = cells[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
    // Counting comes after this test, so a piece the board refuses does not use up the booster.
    if (!board->AddPowerup(cell->x, cell->y, kind, -1)) co_return;
    ++buffItemsGiven_;
    SoundSFX::Play(SFXIndex::MakeDailyRewardBuffItem);
    if (ContentAssistant* catalogue = ContentAssistant::main.get(); catalogue && catalogue->Contains("Eff_DB_booster"))
        if (engine::GameObject* effect = catalogue->GetItem("Eff_DB_booster", cell->transform()->position()))
            engine::Object::Destroy(effect, 2.0f);
    // Holds the caller for a second, so the second piece of a pair appears after the first.
    co_await engine::Seconds{1.0f};
}

engine::Routine GameMain::SoundConnectDelay(float delay) {
    co_await engine::Seconds{delay};
    PlayGameBGM();
}

void GameMain::PlayGameBGM() {
    engine::SoundManager::PlayConnection("BGM");
}

// ---- session loop ----------------------------------------------------------------------------

engine::Routine GameMain::GamePlaySession() {
    isCollectMode = false;
    // A starting value for levels without a bring-down goal; the loop below overwrites both counts
    // when there is one.
    targetBringDownCount = targetBringDownRemainCount;
    countOfEachTargetCount.fill(0);
    countOfEachTargetCountPreValue.fill(0);
    if (const MapData* level = MapData::main.get()) {
        for (const MapDataCollectBlock& goal : level->collectBlocks) {
            const CollectBlockType kind = goal.GetCollectBlockType();
            const int i = GoalIndex(kind);
            // A goal without a type, with no positive count or with no place in the arrays is
            // skipped. If this leaves none, isCollectMode stays false.
            if (goal.blockType.empty() || goal.count <= 0 || i < 0) continue;
            countOfEachTargetCount[static_cast<std::size_t>(i)] = goal.count;
            // Both arrays start equal, for instance 20 and 20 for a goal of 20.
            countOfEachTargetCountPreValue[static_cast<std::size_t>(i)] = goal.count;
            isCollectMode = true;
            if (kind == CollectBlockType::OreoCracker || kind == CollectBlockType::BringDown) {
                targetBringDownRemainCount = goal.count;
                targetBringDownCount = goal.count;
            }
        }
    }
    AppEventManager::m_TempBox.SetTotalCollectCount(countOfEachTargetCount);
    ActiveNumberChocolate(1);

    const auto nextTurnHeld = [] { return CanINextTurn(); };
    // Each round waits for the board to settle, judges win and loss, then shuffles if due. Both
    // win checks come before the loss check, so reaching the goal with the last move wins.
    for (;;) {
        while (!isPlaying) co_await engine::NextFrame{};
        while (!CanIWait() || !completeBombCandyFactory) co_await engine::NextFrame{};
        if (IsGameSuccess(false)) {
            ResultGameWin();
            co_return;
        }
        if (IsGameSuccess(true)) {
            // The last goal objects are still flying: the win comes when they land.
            while (!IsGameSuccess(false)) co_await engine::NextFrame{};
            ResultGameWin();
            co_return;
        }
        // Having no moves left is not enough: the last turn must also have finished, or its result
        // would be judged too early.
        if (moveCount <= 0 && isTurnResultEnd) {
            const MapData* level = MapData::main.get();
            const int firstStar = level ? level->scorePoint[0] : 0;
            // The reason depends on the first star's score: with 1000 needed, 900 gives
            // ScoreNoStar and 1000 gives MissionFailed.
            ResultGameLose(score < firstStar ? GameFailResultReason::ScoreNoStar : GameFailResultReason::MissionFailed);
            // Parks the session until the flag is cleared elsewhere, after which the loop goes on
            // instead of reporting the loss again at once.
            waitContinue = true;
            while (waitContinue) co_await engine::NextFrame{};
        }
        while (!CanINextTurn()) co_await engine::NextFrame{};
        // While a result is showing the round ends here, so no shuffle runs. The frame's wait
        // keeps the loop from spinning.
        if (isGameResult) {
            co_await engine::NextFrame{};
            continue;
        }
        co_await QbUtils::WaitFor(nextTurnHeld, 0.1f);
        while (fillingMilkEffectCount > 0) co_await engine::NextFrame{};
        // Works like the hint's order: Shuffle is called at most once per eventCount, however many
        // rounds pass before the next event.
        if (isPlaying && shuffleOrder < eventCount) {
            shuffleOrder = eventCount;
            co_await Shuffle(false);
        }
        co_await QbUtils::WaitFor(nextTurnHeld, 0.1f);
        // Gives up at least one frame per round, so the loop cannot run on endlessly when none of
        // the waits has to hold.
        co_await engine::NextFrame{};
    }
}

engine::Routine GameMain::GumtrailRoutine() {
    co_await engine::Seconds{0.6f};
    for (;;) {
        // CheckGumtrail skips marked cells, so the marks must be cleared each frame for its search
        // to start anew.
        isChecked.fill(false);
        // The road may connect in the middle of a turn; moving on waits until that turn's result
        // is finished.
        if (isConnectedGumtrail && isTurnResultEnd) co_await WaitConnectedGumtrail();
        CheckRoadOnce();
        co_await engine::NextFrame{};
    }
}

engine::Routine GameMain::WaitConnectedGumtrail() {
    const MapData* level = MapData::main.get();
    if (!level || level->target != GoalTarget::Gumtrail) co_return;
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    // The first test also spreads the milk. As the first operand it runs on each poll, so the
    // waiting itself carries the filling to its end.
    while (!CheckRemainSlotHaveToFillMilk() || !IsCompletedThrowCollectItem() || !completeBombCandyFactory)
        co_await engine::NextFrame{};
    // Tested again because the flag may have been cleared during the waits.
    if (isConnectedGumtrail)
        if (BoardManager* board = BoardManager::main.get()) co_await board->GoNextMapOrClear();
    // Cleared after the move to the next board, so CheckRoadOnce searches there. Both flags are
    // part of its snapshot, so the change also ends a remembered still road.
    isConnectedGumtrail = false;
    isConnectedOnlyGumtrail = false;
}
