/*
 * Runs one level of the match game, from building the board to its result. StartProto sets the
 * level, builds the board and calls StartSession, which stops the old loops and starts the match
 * finder, the session loop and the hint loop. These loops meet through shared counters (animate,
 * matching, gravity, rolling) and flags such as isPlaying and isTurnResultEnd, and wait until the
 * board rests. A match crushes its cells and may make a special piece; goal objects then fly to
 * the panel and are counted on landing. The session loop decides win, loss or reshuffle.
 */
#include "play/GameMain.h"

#include <algorithm>
#include <cmath>

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Timing.h"
#include "engine/io/Application.h"
#include "engine/io/Format.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/GamePools.h"
#include "frame/GlobalSetting.h"
#include "frame/QbUtils.h"
#include "frame/SFXIndex.h"
#include "frame/SceneControlManager.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/MapDataCollectBlock.h"
#include "pieces/AnimationController.h"
#include "pieces/BlockInterface.h"
#include "pieces/BombMixEffect.h"
#include "pieces/Chip.h"
#include "play/ScoreManager.h"
#include "player/AdNetworkManager.h"
#include "player/NetRequestLevelClearRateLog.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "screens/PopupGameMessageStart.h"
#include "screens/PopupLiteTutorial.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "services/AppEventUtil.h"
#include "ui/CPanelGameUI.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {
// The predicates below read the level through this pointer, so they can be called as plain
// functions from waits. With no GameMain in the scene they answer false, which means "not yet" to
// a waiting caller.
const GameMain* Main() {
    return GameMain::main.get();
}

// No animation, match, roll or fall is running.
bool Settled(const GameMain& g) {
    // The four counters are raised and lowered in pairs by whoever does the work. One that is left
    // above zero holds every wait built on this test, which is why Reset sets all four back to
    // zero.
    return g.animate == 0 && g.matching == 0 && g.gravity == 0 && g.rolling == 0;
}
}  // namespace

void GameMain::Awake() {
    // Published here so that the predicates and the static resets can find the running game. The
    // sorting layer ids are looked up once and kept.
    main = this;
    DefaultSortingLayerID = engine::SortingLayer::NameToID("Default");
    GameEffectSortingLayerID = engine::SortingLayer::NameToID("GameEffect");
}

void GameMain::OnDestroy() {
    // Cleared when main still points at this object, so that the late destruction of an old game
    // does not unpublish a newer one.
    if (main.get() == this) main.reset();
}

void GameMain::Update() {
    // Both caps are lifted once per frame. PlaySoundBlockRemove and PlaySoundBlockDrop set them on
    // their first call, so twenty pieces crushed in one frame give one crush sound and not twenty.
    soundBlockCrushCap = false;
    soundBlockDropCap = false;
}

// ---- predicates ----------------------------------------------------------------------------

bool GameMain::CanIWait() {
    // The general "board is at rest" test that the coroutines poll. Besides the four counters it
    // needs the milk filling and the thrown move effects to be over; goal objects still in flight
    // do not hold it, and have their own test in IsCompletedThrowCollectItem.
    const GameMain* g = Main();
    return g && Settled(*g) && g->fillingMilkEffectCount == 0 && g->throwingMoveEffectCount == 0;
}

bool GameMain::CanIMatch() {
    // Leaves out the matching counter, so further matches may be taken while others are still
    // being resolved. CanIAnimate does the same for animate: neither test is held by its own kind
    // of work.
    const GameMain* g = Main();
    return g && g->animate == 0 && g->gravity == 0 && g->rolling == 0;
}

bool GameMain::CanIAnimate() {
    const GameMain* g = Main();
    return g && g->gravity == 0 && g->matching == 0 && g->rolling == 0;
}

bool GameMain::CanINextTurn() {
    // Needs the after-turn steps to be finished as well as a resting board. TurnEnd clears
    // isTurnResultEnd and WaitPlayResult sets it again at its end, so between the two this stays
    // false even in frames where nothing moves.
    const GameMain* g = Main();
    return g && g->isTurnResultEnd && Settled(*g);
}

bool GameMain::CanIShuffle() {
    // The strictest of the tests: the board rests, the milk is filled, the turn is closed, drops
    // are not locked and no piece has just been generated. Shuffle asks it twice, before and after
    // its short pause.
    const GameMain* g = Main();
    return g && Settled(*g) && g->fillingMilkEffectCount == 0 && g->isTurnResultEnd && !g->isLockDrop &&
           !g->isJustGenerateChip;
}

bool GameMain::CanIGravity() {
    // Two examples: with animate 1 and gravity 0 a new fall is refused, with animate 1 and gravity
    // 2 it is allowed. With animate 0 the lock is the one thing that can refuse it.
    const GameMain* g = Main();
    if (!g || g->isLockDrop) return false;
    // During an animation pieces may keep falling only once a fall is under way.
    return !(g->animate != 0 && g->gravity < 1);
}

bool GameMain::IsCompletedThrowCollectItem() {
    const GameMain* g = Main();
    return g && g->throwingCollectItemCount == 0;
}

bool GameMain::CanMoveBoard() {
    const GameMain* g = Main();
    return g && g->fillingMilkEffectCount == 0;
}

bool GameMain::CanISpewCandyFactory() {
    const GameMain* g = Main();
    return g && g->SpewingCandyFactoryCount == 0;
}

// ---- score, moves, combo -------------------------------------------------------------------

void GameMain::IncCombo() {
    // The count before the increase picks the sound, so the first match of a turn plays index 0
    // and the tenth index 9. Later matches stay at index 9 because of the minimum. TurnStart sets
    // the count back to zero.
    const int before = comboCount_;
    ++comboCount_;
    SoundSFX::Play(static_cast<SFXIndex>(std::min(before, 9)));
}

void GameMain::SetScore(int value) {
    // The stored score changes at once, while the panel gets the value as the target of its
    // count-up. Game decisions must therefore read score and not the number on the screen.
    score = value;
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->SetTargetScore(value);
}

void GameMain::SetMoveCount(int value) {
    // A negative value becomes 0, so taking a move from an empty count leaves it at 0. The panel
    // is given the clamped member and not the argument.
    moveCount = value < 0 ? 0 : value;
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->SetMoveCount(moveCount);
}

bool GameMain::IsGameSuccess(bool isPreValueCheck) {
    // Besides answering, this rewrites reachedTheTarget on every call, for whichever of the two
    // count sets was asked about. A level without collect goals never succeeds here.
    reachedTheTarget = false;
    if (!isCollectMode) return false;
    // The pre-value counts fall when a goal object is launched and the plain counts when it lands.
    // With one object still flying, the pre-value question can already be true while the plain one
    // is false; the session loop uses this gap to wait for the landing.
    for (int count : isPreValueCheck ? countOfEachTargetCountPreValue : countOfEachTargetCount)
        if (count > 0) return false;
    reachedTheTarget = true;
    return true;
}

void GameMain::PlaySoundBlockRemove() {
    if (soundBlockCrushCap) return;
    SoundSFX::PlayCap(SFXIndex::BlockRemove);
    soundBlockCrushCap = true;
}

void GameMain::PlaySoundBlockDrop() {
    if (soundBlockDropCap) return;
    SoundSFX::PlayCap(SFXIndex::BlockDrop);
    soundBlockDropCap = true;
}

void GameMain::Continue() {
    // Releases the session loop, which sits in its waitContinue loop after a loss. DoGameContinue
    // sets the same three flags and also restarts the music.
    waitContinue = false;
    isGameResult = false;
    isPlaying = true;
}

// ---- resets --------------------------------------------------------------------------------

void GameMain::Reset() {
    // The pools and the board are emptied before the game object is looked up, so this part is
    // done even when no GameMain exists. Pooled objects are handed back first, and then the group
    // that holds the slots is destroyed.
    for (const char* name : {GamePools::GameEffectName, GamePools::BlocksName})
        if (engine::SpawnPool* pool = engine::PoolManager::Get(name)) pool->DespawnAll();
    if (BoardManager* board = BoardManager::main.get()) {
        if (engine::GameObject* group = board->slotGroup.get()) engine::Object::Destroy(group);
        // The reference is cleared together with the destruction, because routines such as the
        // match finder and ShowTextEffect take a set slotGroup as the sign that there is a board
        // to work on.
        board->slotGroup.reset();
    }
    GameMain* g = main.get();
    if (!g) return;
    // The routines of the old level may have been cut off between raising a counter and lowering
    // it. Without this reset the next level would wait for work that no longer exists.
    g->rolling = g->gravity = g->animate = g->matching = 0;
    g->eventCount = g->lastMovementId = g->swapEvent = 0;
    g->score = 0;
    g->firstChipGeneration = true;
    g->isTurnResultEnd = true;
    g->outOfGame = false;
    ResetBoard();
    g->isPlaying = true;
    g->isGameResult = false;
    // Goes through SetMoveCount so that the panel shows the new number too. Without a current
    // level the old count stays.
    if (const MapData* level = MapData::main.get()) g->SetMoveCount(level->moveCount);
    g->timeLeft = 0;
    g->isBonusTime = false;
    g->shuffleOccurredCount = 0;
    g->SetCurrentTurn(VSTurn::Player);
    g->countOfEachTargetCount.fill(0);
    g->countOfEachTargetCountPreValue.fill(0);
    g->reachedTheTarget = false;
    g->IsUseBooster = false;
}

void GameMain::ResetBoard() {
    if (GameMain* g = main.get()) g->fillingMilkEffectCount = 0;
}

// ---- goal counting -------------------------------------------------------------------------

namespace {
// The counter index of a goal kind; -1 for none.
int GoalIndex(CollectBlockType type) {
    // Goal kinds double as indices into the two count arrays. Null-like kinds and Max itself fall
    // outside the range and give -1, which callers must test before they index.
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(CollectBlockType::Max) ? i : -1;
}

// The effect of colour id in a block of six effect kinds that starts with red; none outside 0..5.
std::optional<SpawnStringEffectType> ColourEffect(SpawnStringEffectType red, int id) {
    // Relies on the six colour variants standing next to each other in the enum, in the order of
    // the colour ids: id 0 gives the red kind itself and id 2 the kind two places after it. Other
    // ids give no effect, so the cast cannot land on an unrelated kind.
    if (id < 0 || id > 5) return std::nullopt;
    return static_cast<SpawnStringEffectType>(static_cast<int>(red) + id);
}
}  // namespace

void GameMain::PrevThrowCollectItem(CollectBlockType type) {
    // Books a goal object at launch. The count stops at zero, so more launches than the goal asks
    // for do no harm. The real count follows in DecreaseCollect when the object arrives.
    const int i = GoalIndex(type);
    if (i < 0) return;
    if (countOfEachTargetCountPreValue[static_cast<std::size_t>(i)] > 0)
        --countOfEachTargetCountPreValue[static_cast<std::size_t>(i)];
    if (type == CollectBlockType::ChocolateJail) canMakeChocolateJail = false;
}

void GameMain::DecreaseCollect(CollectBlockType type, bool countPrevValue) {
    // Callers that threw an object pass false, since the pre-value was lowered at launch; passing
    // true there would lower it twice for one object. True is for goals counted without a flight.
    if (countPrevValue) PrevThrowCollectItem(type);
    BoardManager* board = BoardManager::main.get();
    // Lowered for every rescued friend, before the goal count is looked at, because the panel line
    // below may show this number.
    if (type == CollectBlockType::RescueFriend && board) --board->remainRescueFriendInBoard;
    const int i = GoalIndex(type);
    CPanelGameUI* panel = CPanelGameUI::Instance();
    // A goal that already stands at zero gives neither score nor a panel update, so surplus
    // objects change nothing.
    if (i >= 0 && countOfEachTargetCount[static_cast<std::size_t>(i)] > 0) {
        const int left = --countOfEachTargetCount[static_cast<std::size_t>(i)];
        SetScore(Score() + ScoreManager::Instance()->GetScoreUnit(ScoreType::CollectItem));
        if (panel) {
            // For friends the panel shows how many remain on the board instead of the count left
            // to collect. A test play from the level editor shows the plain count for them as
            // well.
            const bool friends = type == CollectBlockType::RescueFriend && board && !IsTestPlay();
            panel->UpdateCollect(type, friends ? board->remainRescueFriendInBoard : left);
        }
    } else if (type == CollectBlockType::GumtrailConnect && panel) {
        // This goal has no count to lower here; the panel receives -1 in place of a number left.
        panel->UpdateCollect(type, -1);
    }
}

void GameMain::DecreaseCollectCandy(engine::Vector3 startPos, int id) {
    // The colour id is used directly as the goal index, since the first six goal kinds are the
    // colours. The check of kind has to come first in the condition below: it rejects ids outside
    // 0 to 5 before the array is indexed.
    const std::optional<SpawnStringEffectType> kind = ColourEffect(SpawnStringEffectType::CandyCollectTailBlockRed, id);
    if (!kind || countOfEachTargetCountPreValue[static_cast<std::size_t>(id)] <= 0) return;
    // Lowered before the flight begins, so that a second piece of the colour crushed in the same
    // frame sees the reduced number. With 1 left, the first piece flies and the second returns
    // above.
    --countOfEachTargetCountPreValue[static_cast<std::size_t>(id)];
    ThrowGoalEffect(SpawnStringEffect::GetSpawnEffectObject(*kind), static_cast<CollectBlockType>(id), startPos);
}

void GameMain::DecreaseCollectMakeSpecialBlock(CollectBlockType type, engine::Vector3 startPos, int id) {
    // The goal is chosen by the kind of special piece made, while id only picks the colour of the
    // flying effect. Nothing happens when the level does not ask for this kind or enough of them
    // are already on their way.
    const int i = GoalIndex(type);
    if (i < 0 || countOfEachTargetCountPreValue[static_cast<std::size_t>(i)] <= 0) return;
    std::optional<SpawnStringEffectType> kind;
    switch (type) {
        case CollectBlockType::MakeSimpleBomb:
        case CollectBlockType::MakeHBomb:
        case CollectBlockType::MakeVBomb:
            kind = ColourEffect(SpawnStringEffectType::CandyCollectTailRed, id);
            break;
        case CollectBlockType::MakeCandyChip:
            kind = SpawnStringEffectType::CollectMakeCandyBlock;
            break;
        case CollectBlockType::MakeRainbowChip:
            kind = SpawnStringEffectType::CollectMakeRainbowBlock;
            break;
        default:
            break;
    }
    --countOfEachTargetCountPreValue[static_cast<std::size_t>(i)];
    if (!kind) return;
    engine::GameObject* item = SpawnStringEffect::GetSpawnEffectObject(*kind);
    // A pooled effect may come back with the scale of an earlier use, so it is set to full size
    // before it flies.
    if (item) item->transform()->SetLocalScale(engine::Vector3::one());
    ThrowGoalEffect(item, type, startPos);
}

void GameMain::ThrowGoalEffect(engine::GameObject* item, CollectBlockType type, engine::Vector3 startPos) {
    // Without an object to fly the goal still counts, or it could never be met.
    if (!item) {
        DecreaseCollect(type, false);
        return;
    }
    item->transform()->SetPosition(startPos);
    ThrowCollectItem(item, type, 0, GamePools::PoolGameEffect());
}

void GameMain::ThrowCollectItem(engine::GameObject* item, CollectBlockType type, float startDelay,
                                engine::SpawnPool* pool) {
    if (!item) return;
    // Raised before any early way out, because both paths below end in
    // WaitCompleteThrowCollectItem, which lowers it again. IsCompletedThrowCollectItem depends on
    // this balance.
    ++throwingCollectItemCount;
    engine::Transform* t = item->transform();
    const CPanelGameUI* panel = CPanelGameUI::Instance();
    const engine::Vector3 start = t->position();
    // The target is the goal icon converted into the world of the effect camera. Without a panel
    // the object flies to the origin, so that it is still counted.
    const engine::Vector3 target = panel ? panel->GetCollectObjectGameCameraPosition(type) : engine::Vector3::zero();
    const float flight = CalculateThrowingTime(start, target);
    const int i = GoalIndex(type);
    // A goal already met, or a kind with no counter, is not collected: the object gets no move,
    // waits for the flight time and is then removed without counting. The gumtrail connection
    // passes, since it is handled without a count.
    if (type != CollectBlockType::GumtrailConnect && (i < 0 || countOfEachTargetCount[static_cast<std::size_t>(i)] == 0)) {
        StartRoutine(WaitCompleteThrowCollectItem(flight, item, type, pool, false));
        return;
    }
    // Objects thrown in the same frame leave one after another: the first waits 0, the second one
    // interval, the third two. ResetThrowingTerm clears the count in the next frame, so a later
    // throw starts without delay.
    const float delay = throwingIntervalTime * static_cast<float>(throwingIntervalCount);
    ++throwingIntervalCount;
    StartRoutine(ResetThrowingTerm());

    // Inactive children are included, so that a part switched on later does not show a colour left
    // from an earlier use.
    const std::vector<engine::SpriteRenderer*> renderers = item->GetComponentsInChildren<engine::SpriteRenderer>(true);
    for (engine::SpriteRenderer* r : renderers) r->SetColor(engine::Color::white());
    if (type != CollectBlockType::PocketCandy) SoundSFX::PlayCapDelay(this, flight, SFXIndex::CollectGet);
    engine::TransformTweens::DOMove(t, target, flight)->SetEase(engine::Ease::InOutCubic)->SetDelay(delay);
    const bool portrait = !panel || panel->IsOrientationPortrait();
    // The item is counted and handed back a little before its move ends.
    const float countTime = flight + delay - (portrait ? 0.3f : 0.2f);
    for (engine::SpriteRenderer* r : renderers)
        engine::SpriteTweens::DOFade(r, 0, 0.1f)->SetDelay(std::max(countTime, 0.0f));

    // Scales in two halves of the flight: up by 18 percent from the present size, then down to
    // endScale. At a flight of 1 s the peak comes at 0.5 s. The scale is read when this is called,
    // so it must run before other scaling starts.
    auto growAndShrink = [&](float endScale) {
        const engine::Vector3 scale = t->localScale();
        engine::TransformTweens::DOScale(t, scale * 1.18f, flight / 2)->SetDelay(startDelay);
        engine::TransformTweens::DOScale(t, endScale, flight / 2)->SetDelay(flight / 2 + startDelay);
    };
    if (type == CollectBlockType::RescueGingerMan) {
        growAndShrink(0.1f);
    } else if (type == CollectBlockType::Crow || type == CollectBlockType::MagicalCrow) {
        // Crows also turn towards their goal during the flight; the other kinds keep their
        // rotation.
        StartRoutine(QbUtils::LookAtTarget(t, flight));
        growAndShrink(0.5f);
    } else if (static_cast<int>(type) > 5) {
        // Kinds above 5 are those past the six colours. The colour pieces themselves match none of
        // these branches and fly at their own scale.
        growAndShrink(0.5f);
    }
    StartRoutine(WaitCompleteThrowCollectItem(countTime, item, type, pool, true));
}

// Item and pool are held as references that can become empty, because either may be destroyed
// during the wait. A lost object skips the removal but is still counted, so the goal can be met.
engine::Routine GameMain::WaitCompleteThrowCollectItem(float duration, engine::Ref<engine::GameObject> item,
                                                       CollectBlockType type, engine::Ref<engine::SpawnPool> pool,
                                                       bool isCollectItem) {
    if (duration > 0)
        co_await engine::Seconds{duration};
    else
        co_await engine::NextFrame{};
    // The test for above zero keeps the counter from going negative if it was cleared while this
    // routine was waiting.
    if (throwingCollectItemCount > 0) --throwingCollectItemCount;
    if (engine::GameObject* flying = item.get()) RemoveThrowCollectItem(flying, pool.get());
    if (isCollectItem) DecreaseCollect(type, false);
}

engine::Routine GameMain::ResetThrowingTerm() {
    // Every throw of a frame starts one of these; they all run in the next frame and write the
    // same zero.
    co_await engine::NextFrame{};
    throwingIntervalCount = 0;
}

void GameMain::RemoveThrowCollectItem(engine::GameObject* item, engine::SpawnPool* pool) {
    if (!item) return;
    // Without a pool the object belongs to nobody else and is destroyed. With one it goes back in
    // a neutral state: no tweens, white, full size.
    if (!pool) {
        engine::Object::Destroy(item);
        return;
    }
    engine::Transform* t = item->transform();
    // Tweens still running would act on the next spawn of the pooled object.
    engine::Tweens::Kill(t);
    for (engine::SpriteRenderer* r : item->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Tweens::Kill(r);
        r->SetColor(engine::Color::white());
    }
    t->SetLocalScale(engine::Vector3::one());
    // Asking the pool first avoids a second return of an object that was handed back in the
    // meantime, for example by the DespawnAll in Reset.
    if (pool->IsSpawned(t)) pool->Despawn(t);
}

std::string GameMain::GetGoalCount() const {
    // Joins the counts still open in the order of the goal kinds. Counts of 0, 12, 0 and 5 give
    // "12, 5", and the text is empty once nothing is left.
    std::string text;
    for (int count : countOfEachTargetCount) {
        if (count <= 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(count);
    }
    return text;
}

float GameMain::CalculateThrowingTime(engine::Vector3 startPos, engine::Vector3 targetPos) const {
    // The cube root makes far flights only a little longer: one cell takes throwFlyingTime, 8
    // cells take twice and 27 cells three times as long. A distance of zero gives a time of zero.
    return throwFlyingTime * std::cbrt(engine::Vector3::Distance(startPos, targetPos) / BoardManager::slotoffset);
}

void GameMain::ActiveNumberChocolate(int) {}

void GameMain::CheckRescueGingerMan(int, int) {}

// ---- turn cycle ----------------------------------------------------------------------------

void GameMain::TurnStart() {
    // The full frame rate is set for play. WaitPlayResult lowers it when the board has come to
    // rest.
    engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
    comboCount_ = 0;
    BoardManager* board = BoardManager::main.get();
    if (board && board->boardData) {
        // Each moving and each rotating group of the present board is told about the new turn, as
        // they keep their own state in the board data.
        for (MapDataMovingSlot& group : board->boardData->listMovingSlot) group.TurnStartGamePlay();
        for (MapDataRotationSlot& group : board->boardData->listRotationSlot) group.TurnStartGamePlay();
    }
    if (board) board->RemoveTutorialOutlineEffect();
}

void GameMain::TurnEnd(bool) {
    // ChooseBestMove keeps a best move that is already set, so it has to be dropped once the board
    // changes. Otherwise a hint could point at pieces that are gone.
    bestMove.reset();
    // Closes the gate before any waiting starts. CanINextTurn and CanIShuffle refuse from here
    // until WaitPlayResult has finished.
    isTurnResultEnd = false;
    SetMoveCount(moveCount - 1);
    AppEventTempBox& record = AppEventManager::m_TempBox;
    // The value before the increase is compared: 2 means that this was the third move recorded.
    // That case is tested first, so a third move that also leaves one move hides the advert button
    // and does not show it.
    const int usedBefore = record.UsedMoveCount++;
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) {
        // moveCount was already lowered above, so the second test means one move left after this
        // turn.
        if (usedBefore == 2)
            panel->SetActiveButtonAdBooster(false);
        else if (moveCount == 1)
            panel->SetActiveButtonAdBooster(true);
    }
    StartRoutine(WaitPlayResult());
}

engine::Routine GameMain::WaitPlayResult() {
    // The pause of one frame and the wait for a resting board let the swap and the matches it sets
    // off finish before the obstacles take their turn.
    co_await engine::NextFrame{};
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    // A level with its result, or with its goals on their way, skips the after-turn steps.
    if (!isGameResult && !isConnectedGumtrail && !IsGameSuccess(true)) {
        co_await WaitDynamicBoard(false, 0);
        // Asked after the board steps. It is an exact comparison, so the notice comes on the turn
        // that leaves 5 moves and not on those that leave 4 or 6.
        if (!isGameResult && moveCount == 5) co_await ShowTextEffect(SpawnStringEffectType::TextEffect5Move);
    }
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    // Set on both paths, with or without the board steps. The session loop waits for it before it
    // can call a loss or start the next round.
    isTurnResultEnd = true;
}

void GameMain::TurnEndAfterUsingBooster() {
    // A booster changes the board just as a move does, so the stored hint goes too, but no move is
    // taken from the count.
    bestMove.reset();
    if (BoardManager* board = BoardManager::main.get()) board->RemoveTutorialOutlineEffect();
    StartRoutine(WaitPlayResultAfterUsingBooster(false));
}

engine::Routine GameMain::WaitPlayResultAfterUsingBooster(bool firstMove) {
    // With a result or a connected trail the board steps are left out, while the closing lines
    // still run so that the turn gate is open again.
    if (!isGameResult && !isConnectedGumtrail) {
        isTurnResultEnd = false;
        co_await engine::NextFrame{};
        co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
        co_await WaitDynamicBoardCommon(firstMove);
    }
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    isTurnResultEnd = true;
    EventCounter();
    TurnStart();
}

engine::Routine GameMain::WaitDynamicBoard(bool firstMove, float delayTime) {
    // On jelly levels the steps wait until the first paint is complete. StartSession sets the flag
    // for other goals, and ProcessAfterOnMessageStartCompleted sets it when the first paint
    // changes nothing.
    const MapData* level = MapData::main.get();
    if (level && level->target == GoalTarget::Jelly)
        while (!Slot::isFirstJellyComplete) co_await engine::NextFrame{};
    if (delayTime > 0) co_await engine::Seconds{delayTime};
    isTurnResultEnd = false;
    if (!isGameResult) {
        // A pause uses up one count per turn in place of the obstacle steps. With a count of 2,
        // two turns pass without them and the third runs them again.
        if (ObsPauseTurnCount > 0) {
            --ObsPauseTurnCount;
        } else {
            co_await WaitDynamicBoardCommon(firstMove);
            BoardManager* board = BoardManager::main.get();
            if (board && !board->listPastryBag.empty()) co_await DoShotPastryBag();
            if (board && !board->listSlime.empty()) co_await DoBreedingSlime();
        }
    }
    EventCounter();
}

engine::Routine GameMain::WaitDynamicBoardCommon(bool moveBoardForce) {
    while (!completeBombCandyFactory) co_await engine::NextFrame{};
    // Checked after the wait and not before, because the trail may be connected or the level
    // decided while the bombs were still going off.
    if (isConnectedGumtrail || isGameResult) co_return;
    BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    // moveBoardForce is true in the first pass at the start of a level. That pass leaves out the
    // rail and the crows and passes the force flag to the moving and rotating groups.
    if (!moveBoardForce && board && !board->listRailStartSlot.empty()) co_await DoMoveRailBoard();
    if (model && !model->listMovingSlot.empty()) co_await DoMoveBoard(moveBoardForce);
    if (model && !model->listRotationSlot.empty()) co_await DoRotationBoard(moveBoardForce);
    if (!moveBoardForce && board && !board->listCrowBlock.empty()) co_await DoMoveCrow();
    // The steps may have moved pieces, so a best move found before them no longer counts.
    bestMove.reset();
}

engine::Routine GameMain::DoMoveRailBoard() {
    co_return;
}
engine::Routine GameMain::DoMoveBoard(bool) {
    co_return;
}
engine::Routine GameMain::DoRotationBoard(bool) {
    co_return;
}
engine::Routine GameMain::DoMoveCrow() {
    co_return;
}
engine::Routine GameMain::DoShotPastryBag() {
    co_return;
}
engine::Routine GameMain::DoBreedingSlime() {
    co_return;
}

// ---- match resolution ----------------------------------------------------------------------

engine::Routine GameMain::FindingSolutionsRoutine() {
    // Started through engine::Timing and not as a routine of this object, so StopAllRoutines does
    // not reach it; StartSession ends it with KillAll. It looks up the game and the board anew in
    // every frame, as both may be replaced.
    engine::Debug::Log("FindingSolutionsRoutine");
    for (;;) {
        GameMain* game = main.get();
        BoardManager* board = BoardManager::main.get();
        if (game && board && board->slotGroup && (game->isPlaying || game->isBonusTime)) {
            // All matches are listed but just one is resolved per frame. Crushing changes the
            // board, so the rest of the list would be out of date; the next frame searches again.
            const std::vector<Solution> solutions = game->FindSolutions();
            if (!solutions.empty()) {
                const Solution* best = &solutions.front();
                // The strict comparison keeps the first of several equal potentials, which makes
                // the choice depend on scan order and not on chance.
                for (const Solution& s : solutions)
                    if (s.potential > best->potential) best = &s;
                game->MatchSolution(*best);
            }
        }
        co_await engine::NextFrame{};
    }
}

// Asks the holder of each existing cell for a match around it, column by column. Cells the board
// data lacks and slots without a holder are passed over, so the grid may have holes. An empty list
// means there is nothing to resolve.
std::vector<GameMain::Solution> GameMain::FindSolutions() const {
    std::vector<Solution> found;
    BoardManager* board = BoardManager::main.get();
    if (!board || !board->boardData) return found;
    for (int x = 0; x < MapData::MaxWidth; ++x)
        for (int y = 0; y < MapData::MaxHeight; ++y) {
            if (!board->boardData->GetSlot(x, y)) continue;
            const Slot* slot = board->GetSlot(x, y);
            const SlotForChip* holder = slot ? slot->slotForChip.get() : nullptr;
            if (!holder) continue;
            if (auto solution = holder->MatchAnaliz(false)) found.push_back(*solution);
        }
    return found;
}

namespace {
// The three facts a match shape decides: what is scored, which goal it serves and what is made. An
// empty make marks a plain match, and MatchSolution branches on that.
struct SpecialRule {
    ScoreType score = ScoreType::Match3;
    CollectBlockType goal = CollectBlockType::Null;
    // The maker of the special piece; none for a plain match.
    Chip* (*make)(BoardManager&, int x, int y, engine::Vector3 at, int color) = nullptr;
};

SpecialRule RuleOf(const GameMain::Solution& s) {
    // These lengths leave out the cell the match is centred on: a row of five seen from its middle
    // has negH 2 and posH 2, so lenH is 4.
    const int lenH = s.negH + s.posH, lenV = s.negV + s.posV;
    auto bomb = [](BoardManager& b, int x, int y, engine::Vector3 at, int c) {
        return b.GetNewBomb(x, y, at, c, true);
    };
    auto hBomb = [](BoardManager& b, int x, int y, engine::Vector3 at, int c) {
        return b.GetNewColorHBomb(x, y, at, c, true);
    };
    auto vBomb = [](BoardManager& b, int x, int y, engine::Vector3 at, int c) {
        return b.GetNewColorVBomb(x, y, at, c, true);
    };
    auto rainbow = [](BoardManager& b, int x, int y, engine::Vector3 at, int) {
        return b.GetNewRainbowBomb(x, y, at, true);
    };
    if (s.count <= 3) return {};
    if (s.count == 4) {
        // Four pieces that run along both axes make the same bomb as the larger corner shapes.
        if (s.v && s.h) return {ScoreType::MakeItem3x3, CollectBlockType::MakeSimpleBomb, bomb};
        // A column of four makes a horizontal line bomb, a row of four a vertical one.
        if (s.v) return {ScoreType::MakeItem4x1, CollectBlockType::MakeHBomb, hBomb};
        if (s.h) return {ScoreType::MakeItem4x1, CollectBlockType::MakeVBomb, vBomb};
        return {};
    }
    // Examples for five or more: an L with arms of 2 and 2 stays within 3 on both axes and makes a
    // simple bomb, while a straight row of five has lenH 4 and goes on to the rainbow piece in the
    // last line.
    if (s.h && s.v && lenH <= 3 && lenV <= 3) return {ScoreType::MakeItem3x3, CollectBlockType::MakeSimpleBomb, bomb};
    if (!s.h && !s.v && lenH <= 3 && lenV <= 3) return {};
    return {ScoreType::MakeItem5x1, CollectBlockType::MakeRainbowChip, rainbow};
}
}  // namespace

void GameMain::MatchSolution(const Solution& solution) {
    // The hint and the reshuffle compare their own stamps with this counter, so a match makes both
    // of them look at the board again.
    ++eventCount;
    BoardManager* board = BoardManager::main.get();
    Slot* own = board ? board->GetSlot(solution.x, solution.y) : nullptr;
    Chip* ownChip = own ? own->GetChip() : nullptr;
    if (!own || !ownChip || !own->canBeCrush || !ownChip->IsMatchable()) return;

    // The matched cells, and the maker cell: the piece moved most recently (the first in scan
    // order among equals).
    std::vector<Slot*> matched;
    int bestId = -1;
    Slot* maker = nullptr;
    // Picks the maker while collecting. The strict comparison lets the first of equal ids stay,
    // and the centre cell is taken last, so it becomes the maker only with a higher id than its
    // neighbours.
    auto take = [&](Slot* slot) {
        matched.push_back(slot);
        if (slot->GetChip()->movementID > bestId) {
            bestId = slot->GetChip()->movementID;
            maker = slot;
        }
    };
    // Goes outwards from the centre until the edge, a cell that cannot be crushed, an empty cell
    // or another colour. The centre itself is not visited, which is why it is added after the
    // walks.
    auto walk = [&](int dx, int dy) {
        for (int x = solution.x + dx, y = solution.y + dy;
             x >= 0 && y >= 0 && x < board->boardData->width && y < board->boardData->height; x += dx, y += dy) {
            Slot* slot = board->GetSlot(x, y);
            const Chip* chip = slot && slot->canBeCrush ? slot->GetChip() : nullptr;
            if (!chip || chip->id != solution.color || !chip->IsMatchable()) break;
            take(slot);
        }
    };
    if (solution.h) {
        walk(1, 0);
        walk(-1, 0);
    }
    if (solution.v) {
        walk(0, 1);
        walk(0, -1);
    }
    take(own);
    const int px = maker->x, py = maker->y;
    // Read before any crush, since the piece may be gone from its cell afterwards.
    const int crushColour = maker->GetChip()->id;

    bool paintJelly = false;
    // One painted cell is enough for the whole match to carry paint to all of its cells. It is
    // worked out first, while the cells still have their state from before the crush.
    if (const MapData* level = MapData::main.get(); level && level->target == GoalTarget::Jelly)
        for (const Slot* slot : matched) paintJelly = paintJelly || slot->IsPaintedJelly;

    const SpecialRule rule = RuleOf(solution);
    if (!rule.make) {
        for (Slot* slot : matched)
            board->SlotCrush(slot->x, slot->y, true, ScoreType::None, true, 0, crushColour, Side::Null, paintJelly, -1);
        IncCombo();
        board->SetScore(px, py, ScoreType::Match3, crushColour, 0);
        return;
    }

    IncCombo();
    // Kept now because the crush in the next step can remove the piece that holds it. It is needed
    // further down for the move record.
    const int makerMovement = maker->GetChip()->movementID;
    board->SlotCrush(px, py, true, rule.score, true, solution.count - 1, crushColour, Side::Null, paintJelly, -1);
    // A piece that survived the crush is hidden so that the cell is free for the special piece
    // made in it.
    if (Chip* standing = maker->GetChip()) standing->HideChip(true);
    const engine::Vector3 at = maker->transform()->position();
    rule.make(*board, px, py, at, solution.color);
    // The rainbow piece has no colour, so 0 is passed; its flying effect is chosen without looking
    // at the id.
    DecreaseCollectMakeSpecialBlock(rule.goal, at, rule.goal == CollectBlockType::MakeRainbowChip ? 0 : solution.color);
    // The maker cell now holds the new special piece. Left in the list, it would be crushed by the
    // loop below at once.
    std::erase(matched, maker);
    SoundSFX::PlayCap(SFXIndex::Fusion);
    // Counted for the player's record when the maker piece belongs to the last move made. Special
    // pieces that arise from falling pieces carry another id and are left out.
    if (makerMovement == lastMovementId && CurrentTurn() == VSTurn::Player) {
        AppEventTempBox& record = AppEventManager::m_TempBox;
        if (rule.goal == CollectBlockType::MakeSimpleBomb)
            ++record.howManyMakeBlock3x3;
        else if (rule.goal == CollectBlockType::MakeRainbowChip)
            ++record.howManyMakeBlock5x1;
        else
            ++record.howManyMakeBlock4x1;
    }
    for (Slot* slot : matched) {
        Chip* chip = slot->GetChip();
        if (!chip) continue;
        // Read before the crush, because the answer is needed both for the call and after it, when
        // the piece may have changed.
        const bool simple = chip->chipType == ChipType::SimpleChip;
        const bool obstacleHit = board->SlotCrush(slot->x, slot->y, true, ScoreType::None, !simple, 0, crushColour,
                                                  Side::Null, paintJelly, -1);
        // A plain piece flies into the maker cell unless a live obstacle over it took the hit.
        if (!obstacleHit && simple) chip->CombineBomb(px, py);
    }
}

// ---- text notices --------------------------------------------------------------------------

engine::Routine GameMain::ShowTextEffect(SpawnStringEffectType effectTextType) {
    BoardManager* board = BoardManager::main.get();
    // Returns before any sound or counter when there is no board, so a caller that awaits it
    // simply goes on.
    if (!board || !board->slotGroup) co_return;
    SoundSFX::Play(SFXIndex::SlidePopupShow);
    float displayTime = showTextEffectBaseDelayTime;
    switch (effectTextType) {
        case SpawnStringEffectType::TextEffectSweetParty:
            displayTime = 2.5f;
            SoundSFX::Play(SFXIndex::SweetFestivalStart);
            break;
        case SpawnStringEffectType::TextEffectShuffle:
            displayTime = 1.5f;
            SoundSFX::Play(SFXIndex::Shuffle);
            break;
        case SpawnStringEffectType::TextEffect5Move:
            displayTime = 1.5f;
            break;
        default:
            break;
    }
    // Scheduled right away with the display time as its delay, so it sounds at the moment the
    // notice leaves.
    SoundSFX::Play(SFXIndex::SlidePopupHide, false, displayTime);
    // Counts as an animation, so the board is not at rest while the notice is shown and the other
    // routines hold back.
    ++animate;
    engine::GameObject* notice = SpawnStringEffect::GetSpawnEffectObject(effectTextType);
    if (notice)
        if (engine::Camera* camera = engine::Camera::main())
            notice->transform()->SetPosition(camera->transform()->position());
    co_await engine::NextFrame{};
    if (effectTextType == SpawnStringEffectType::TextEffectSweetParty)
        if (ContentAssistant* catalogue = ContentAssistant::main.get(); catalogue && catalogue->Contains("Eff_Finale"))
            if (engine::GameObject* finale = catalogue->GetItem(
                    "Eff_Finale", {0, board->slotGroup->transform()->position().y - 4 * BoardManager::slotoffset, 800}))
                engine::Object::Destroy(finale, 2.5f);
    if (notice)
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(notice->transform(), displayTime);
    // The notice is returned to its pool by a delay of the same length, so both end together.
    co_await engine::Seconds{displayTime};
    // The test guards against a Reset during the wait, which has already put the counter to zero.
    if (animate > 0) --animate;
}

// ---- level start -----------------------------------------------------------------------------

bool GameMain::IsTestPlay() {
    // A level started straight from the editor scene counts as a test play. It then skips the goal
    // message, and its result leads back to the editor.
    return SceneControlManager::HasInstance() && SceneControlManager::Instance()->OldSceneType == SceneType::MapTool;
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
    PlayerDataManager* player = PlayerDataManager::Instance();
    // A life is taken at the start and the flag notes that a win has to give it back. With
    // unlimited lives nothing is taken, and the flag is cleared so that nothing is returned.
    if (!player->IsInfinityLife()) {
        UIManager::holdOnUpdateLife = true;
        player->DecreaseLife();
        player->NeedGameClearAfterLifeIncrease = true;
    } else {
        player->NeedGameClearAfterLifeIncrease = false;
    }
    events->SendFirebaseAppEvent_LvStart(gid);
    if (FBAppEvent_LvFinishData* finish = AppEventDataManager::Instance()->GetData<FBAppEvent_LvFinishData>())
        finish->SetCapture(gid);
}

void GameMain::StartProto(int level) {
    StartProto(std::make_shared<MapData>(level));
}

namespace {
// musicDelay is the time in seconds before the background music starts, so that it follows the
// jingle. Goals without a jingle leave it at 0.
struct GoalJingle {
    std::optional<SFXIndex> jingle;
    float musicDelay = 0;
};

GoalJingle JingleOf(GoalTarget goal) {
    switch (goal) {
        case GoalTarget::Score: return {SFXIndex::GameStartGoalTargetNormal, 3.6f};
        case GoalTarget::BringDown: return {SFXIndex::GameStartGoalTargetBringDown, 3.6f};
        case GoalTarget::Gumtrail: return {SFXIndex::GameStartGoalTargetGumtrail, 3.6f};
        case GoalTarget::RescueVS: return {SFXIndex::GameStartGoalTargetVS, 4.366f};
        case GoalTarget::RescueGingerMan: return {SFXIndex::GameStartGoalTargetGingerman, 4.366f};
        case GoalTarget::Jelly: return {SFXIndex::GameStartGoalTargetJelly, 2.7f};
        case GoalTarget::Digging: return {SFXIndex::GameStartGoalTargetDigging, 2.7f};
        default: return {};
    }
}
}  // namespace

void GameMain::StartProto(std::shared_ptr<MapData> mapData) {
    BoardManager* board = BoardManager::main.get();
    // Both are needed from here on. Without them nothing is changed, and a level already running
    // stays as it was.
    if (!mapData || !board) {
        engine::Debug::LogError("StartProto without a level or a board");
        return;
    }
    // Must be set before StartBoard and StartSession, since the session reads the level through
    // MapData::main and not through a parameter.
    MapData::main = mapData;
    mapData->currentBoardDataIndex = 0;
    mapData->currentLineDataIndex = 0;
    isRecvLevelFailBonus = false;
    AppEventManager::m_TempBox.InitGamePlay();
    board->StartBoard();
    // Stops all routines of this object, so whatever this method starts itself, such as the
    // delayed music, has to come after it.
    StartSession(mapData->target, 0);
    CPanelGameUI* panel = CPanelGameUI::Instance();
    if (panel) panel->Reset(0, mapData->moveCount, mapData->scorePoint, mapData->collectBlocks, mapData->gid);

    // A test play has no goal message to wait for and goes on directly. In normal play the same
    // step runs when the message closes.
    if (IsTestPlay()) {
        ProcessAfterOnMessageStartCompleted();
    } else {
        // The popup may close after the game object is gone. The callback therefore holds a
        // reference it can test and not the bare pointer.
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
    StartRoutine(SoundConnectDelay(jingle.musicDelay));
    AppEventManager::Instance()->SendAppEventTimeSpent(SceneType::Lobby, mapData->gid);

    if (engine::GameObject* group = board->slotGroup.get()) {
        doingStartCameraTween = true;
        engine::Transform* t = group->transform();
        // The normal scale is read before the group is shrunk to 0.7, since it is the end value of
        // the tween. The board is at full size about 0.9 s later: 0.1 s of delay and 0.8 s of
        // growing.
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
    // For players from level 300 on who have never paid. The flag is cleared before the advert is
    // asked for, so a further start does not ask again while it stays cleared.
    if (player->CurrentLevelNo >= 300 && player->PayCount == 0 && showForceAD) {
        showForceAD = false;
        AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(
            AppEventManager::AdAccessedBy::First_Session_Game_Start, true);
    }
}

void GameMain::StartSession(GoalTarget sessionType, int) {
    // Two schedulers are emptied here, as the match finder runs in engine::Timing and the other
    // loops on this object. If one were missed, a restarted level would have two copies of a loop
    // working on the same board.
    engine::Timing::KillAll();
    StopAllRoutines();
    engine::Debug::Log("StartSession");
    const MapData* level = MapData::main.get();
    if (!level || level->target != GoalTarget::Jelly) Slot::isFirstJellyComplete = true;
    StartRoutine(GamePlaySession());
    // The trail search runs for this goal alone. It sets isConnectedGumtrail, which the turn
    // routines read to leave out their steps.
    if (sessionType == GoalTarget::Gumtrail) StartRoutine(GumtrailRoutine());
    StartRoutine(ShowingHintRoutine());
    engine::Timing::RunCoroutine(FindingSolutionsRoutine());
    bestMove.reset();
    if (AnimationController* controller = AnimationController::Instance()) controller->ProcessAnimation();
}

void GameMain::OnMessageStartCompleted() {
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->UpdateTextBoosterCount();
    ProcessAfterOnMessageStartCompleted();
}

void GameMain::ProcessAfterOnMessageStartCompleted() {
    engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
    const MapData* level = MapData::main.get();
    BoardManager* board = BoardManager::main.get();
    const GoalTarget goal = level ? level->target : GoalTarget::Score;
    if (goal == GoalTarget::Jelly && board) {
        // Counts the painted slots, inactive ones included. The number before and after the first
        // paint shows whether anything was painted.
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
        // Play stays shut while the trail board is prepared: the match finder and the session loop
        // both wait for isPlaying. FirstDyanmicBoard opens it again at its end.
        isPlaying = false;
        delay = 1;
    }
    StartRoutine(FirstDyanmicBoard(delay));
    // An index of -1 means that the level has no tutorial. The popup may fail to open or be of
    // another type, so the cast is tested before the data is set.
    if (level)
        if (const int tutorial = ServerDataTable::Instance()->GetTutorialIndex(level->gid); tutorial != -1)
            if (auto* popup = dynamic_cast<PopupLiteTutorial*>(PopupManager::Instance()->Open(PopupType::PopupLiteTutorial)))
                popup->SetData(tutorial);
}

engine::Routine GameMain::FirstDyanmicBoard(float delayTime) {
    isFirstBoardSetting = true;
    co_await engine::NextFrame{};
    // This forced pass runs before any gift is placed, so the boosters land on a board that has
    // already taken its starting position.
    co_await WaitDynamicBoard(true, delayTime);
    if (PopupGameMessageStart::GetMoveCountByAD) co_await PlayWithBuffItems(12, 3);

    PlayerDataManager* player = PlayerDataManager::Instance();
    const MapData* level = MapData::main.get();
    bool anyUsed = false;
    for (int slot = 0; slot < PlayerDataManager::PreBoosterSlots; ++slot) {
        if (!player->runPreBooster[static_cast<std::size_t>(slot)]) continue;
        const Booster::BoosterType type = player->enablePreBoosterIndexes[static_cast<std::size_t>(slot)];
        // Remembered so that the number of gifts that really arrived can be compared afterwards;
        // PlayWithBuffItems raises the counter on success.
        const int before = buffItemsGiven_;
        switch (type) {
            case Booster::BoosterType::PrePlusMove:
                co_await PlayWithBuffItems(12, 3);
                break;
            case Booster::BoosterType::PreHBomb:
                // One booster gives two pieces, a horizontal line bomb (3) and a vertical one (4).
                // The booster below likewise gives two simple bombs.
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
            // Never goes below zero, even when the stored count was already 0.
            count = std::max(count - 1, 0);
            anyUsed = true;
        }
        player->runPreBooster[static_cast<std::size_t>(PlayerDataManager::GetPreBoosterIndex(type))] = false;
        if (FBAppEvent_LvFinishData* finish = AppEventDataManager::Instance()->GetData<FBAppEvent_LvFinishData>())
            finish->AddPreBoosterUsed(AppEventUtil::ToName(type));
    }
    // Saved once after the loop, and just when a count has changed.
    if (anyUsed) player->SaveBoosterData();

    // An exact comparison: the help of a rainbow bomb comes at ten failures in a row and not at
    // nine or eleven.
    if (player->lastLevelStreakFailCount == 10) co_await PlayWithBuffItems(6, 1);

    isTurnResultEnd = true;
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    isFirstBoardSetting = false;
    // The level is read again because the waits above may have outlasted the earlier one. Play
    // opens here for the trail goal, the one kind for which it was shut, unless the level already
    // has a result.
    if ((level = MapData::main.get()) && level->target == GoalTarget::Gumtrail && !isGameResult) isPlaying = true;
}

engine::Routine GameMain::PlayWithBuffItems(int buffID, int moveCount) {
    // Gifts wait for a resting board, so that no piece is replaced while it falls or is being
    // matched.
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    // Bought or advert-given moves do not need a piece on the board.
    if (buffID == 12) {
        if (CPanelGameUI* panel = CPanelGameUI::Instance())
            panel->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moveCount, false);
        ++buffItemsGiven_;
        co_return;
    }
    // Ids 2 to 6 stand for pieces placed on the board, and an unknown id ends the routine without
    // a gift. moveCount is used for id 12 alone.
    Powerup kind = Powerup::None;
    switch (buffID) {
        case 2: kind = Powerup::CandyChip; break;
        case 3: kind = Powerup::ColorHBomb; break;
        case 4: kind = Powerup::ColorVBomb; break;
        case 5: kind = Powerup::SimpleBomb; break;
        case 6: kind = Powerup::RainbowBomb; break;
        default: co_return;
    }
    BoardManager* board = BoardManager::main.get();
    engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    if (!group) co_return;
    // Only pieces no obstacle keeps inside are drawn from, so the draw always ends.
    std::vector<Slot*> cells;
    // Collects the cells of plain pieces that are not being destroyed. With an empty list the
    // routine ends and the gift counter stays, so a pre-booster is then not spent.
    for (Chip* chip : group->GetComponentsInChildren<Chip>()) {
        const SlotForChip* holder = chip->parentSlot.get();
        Slot* slot = holder ? holder->slot.get() : nullptr;
        if (chip->chipType != ChipType::SimpleChip || chip->destroing || !slot) continue;
        if (const BlockInterface* block = slot->GetBlock(); block && MapData::IsBlockTypeIncludingChip(block->blockType))
            continue;
        cells.push_back(slot);
    }
    if (cells.empty()) co_return;
    // The upper bound is not drawn: with 10 cells the index is 0 to 9.
    Slot* cell = cells[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(cells.size())))];
    // Counted after the piece was really placed. A refused placement leaves buffItemsGiven_ as it
    // was.
    if (!board->AddPowerup(cell->x, cell->y, kind, -1)) co_return;
    ++buffItemsGiven_;
    SoundSFX::Play(SFXIndex::MakeDailyRewardBuffItem);
    if (ContentAssistant* catalogue = ContentAssistant::main.get(); catalogue && catalogue->Contains("Eff_DB_booster"))
        if (engine::GameObject* effect = catalogue->GetItem("Eff_DB_booster", cell->transform()->position()))
            engine::Object::Destroy(effect, 2.0f);
    // A pause of a second, so that several gifts appear one after another.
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
    targetBringDownCount = targetBringDownRemainCount;
    countOfEachTargetCount.fill(0);
    countOfEachTargetCountPreValue.fill(0);
    if (const MapData* level = MapData::main.get()) {
        for (const MapDataCollectBlock& goal : level->collectBlocks) {
            const CollectBlockType kind = goal.GetCollectBlockType();
            const int i = GoalIndex(kind);
            // Entries without a name, without a positive count or with a kind that has no counter
            // are no goals. If none is left, isCollectMode stays false and IsGameSuccess never
            // reports a win.
            if (goal.blockType.empty() || goal.count <= 0 || i < 0) continue;
            // Both counts start equal. From here the pre-value runs ahead by the number of objects
            // in flight.
            countOfEachTargetCount[static_cast<std::size_t>(i)] = goal.count;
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
    for (;;) {
        while (!isPlaying) co_await engine::NextFrame{};
        while (!CanIWait() || !completeBombCandyFactory) co_await engine::NextFrame{};
        // The win is tested before the moves, so a last move that meets the goals wins although
        // the count is 0.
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
        // Needs the turn to be closed as well, because the last move may still set off matches
        // that complete a goal.
        if (moveCount <= 0 && isTurnResultEnd) {
            const MapData* level = MapData::main.get();
            const int firstStar = level ? level->scorePoint[0] : 0;
            // With a first star at 1000 points, a score of 900 gives ScoreNoStar and a score of
            // 1000 gives MissionFailed.
            ResultGameLose(score < firstStar ? GameFailResultReason::ScoreNoStar : GameFailResultReason::MissionFailed);
            // The loop stays here until Continue or DoGameContinue clears the flag. It does not
            // end, since added moves let the same session go on.
            waitContinue = true;
            while (waitContinue) co_await engine::NextFrame{};
        }
        while (!CanINextTurn()) co_await engine::NextFrame{};
        if (isGameResult) {
            co_await engine::NextFrame{};
            continue;
        }
        co_await QbUtils::WaitFor(nextTurnHeld, 0.1f);
        while (fillingMilkEffectCount > 0) co_await engine::NextFrame{};
        // The stamp lets the shuffle check run once per new event. Without it an unchanged board
        // would be searched for moves on every round of this loop.
        if (isPlaying && shuffleOrder < eventCount) {
            shuffleOrder = eventCount;
            co_await Shuffle(false);
        }
        co_await QbUtils::WaitFor(nextTurnHeld, 0.1f);
        co_await engine::NextFrame{};
    }
}

engine::Routine GameMain::GumtrailRoutine() {
    // A short start delay before the first search of the trail.
    co_await engine::Seconds{0.6f};
    for (;;) {
        // The marks are cleared on every pass, before the search begins at the entry gate.
        isChecked.fill(false);
        if (isConnectedGumtrail && isTurnResultEnd) co_await WaitConnectedGumtrail();
        if (!isConnectedGumtrail) {
            const BoardManager* board = BoardManager::main.get();
            const MapBoardData* model = board ? board->boardData : nullptr;
            // The second search runs when the first finds nothing or there is no board data. The
            // connection is handled on a later pass, once the turn is closed.
            if ((model && CheckGumtrail(model->gateEnterX, model->gateEnterY)) || RemainCheckGumtrail())
                isConnectedGumtrail = true;
        }
        CheckRemainSlotHaveToFillMilk();
        co_await engine::NextFrame{};
    }
}

engine::Routine GameMain::WaitConnectedGumtrail() {
    const MapData* level = MapData::main.get();
    if (!level || level->target != GoalTarget::Gumtrail) co_return;
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    // Going on to the next board while milk still flows, goal objects fly or bombs go off would
    // cut those effects short, so all three have to be finished.
    while (!CheckRemainSlotHaveToFillMilk() || !IsCompletedThrowCollectItem() || !completeBombCandyFactory)
        co_await engine::NextFrame{};
    if (isConnectedGumtrail)
        if (BoardManager* board = BoardManager::main.get()) co_await board->GoNextMapOrClear();
    // Cleared after the change of board, so that the routine above searches again on the new one.
    isConnectedGumtrail = false;
    isConnectedOnlyGumtrail = false;
}

// ---- result flows (they come with the result screens) ----------------------------------------

bool GameMain::TakeResult() {
    // A test play never gets a result: it goes back to the editor, and false tells the caller to
    // record nothing.
    if (IsTestPlay()) {
        BackToMapTool();
        return false;
    }
    // The first result stands. A second call, for example a loss after a win, changes no flag and
    // returns false.
    if (isGameResult) return false;
    isPlaying = false;
    isGameResult = true;
    return true;
}

void GameMain::ResultGameWin() {
    engine::Debug::Log("ResultGameWin");
    TakeResult();
}

void GameMain::ResultGameLose(GameFailResultReason reason) {
    engine::Debug::Log("ResultGameLose : " + engine::EnumName(reason));
    // The reason is stored with a result that was really taken, so a late call cannot overwrite
    // it.
    if (TakeResult()) failReason = reason;
}

void GameMain::DoGameContinue() {
    PlayGameBGM();
    waitContinue = false;
    isPlaying = true;
    isGameResult = false;
}

// ---- move finder -----------------------------------------------------------------------------

namespace {
Chip* ChipIn(const BoardManager& board, int x, int y) {
    const Slot* slot = board.GetSlot(x, y);
    return slot ? slot->GetChip() : nullptr;
}

ChipType TypeOf(const Chip* chip) {
    return chip ? chip->chipType : ChipType::None;
}

// The pairs of neighbouring cells in the move finder's order: horizontal pairs (outer loop over
// x), then vertical ones. visit(x, y, toX, toY, wallBetween) returns false to stop.
template <typename Visit>
void ForEachPair(const MapBoardData& model, Visit visit) {
    // The bounds stop one short in the direction of the pair, so x + 1 and y + 1 stay inside the
    // arrays. The wall is looked up at the first cell of the pair.
    for (int x = 0; x < MapData::MaxWidth - 1; ++x)
        for (int y = 0; y < MapData::MaxHeight; ++y)
            if (!visit(x, y, x + 1, y, model.wallsV[x][y])) return;
    for (int x = 0; x < MapData::MaxWidth; ++x)
        for (int y = 0; y < MapData::MaxHeight - 1; ++y)
            if (!visit(x, y, x, y + 1, model.wallsH[x][y])) return;
}
}  // namespace

// Tries every pair of neighbours by swapping the two pieces, scanning for matches and swapping
// back. The board is the same afterwards, but in between it holds a false state, so there must be
// no wait inside.
std::vector<GameMain::Move> GameMain::FindMoves(bool cpuAI) {
    std::vector<Move> moves;
    BoardManager* board = BoardManager::main.get();
    if (!board || !board->gameObject()->activeInHierarchy() || !board->boardData) return moves;
    const MapBoardData& model = *board->boardData;
    ForEachPair(model, [&](int x, int y, int tx, int ty, bool wall) {
        if (!model.GetSlot(x, y) || !model.GetSlot(tx, ty) || wall) return true;
        if (model.tunnel[x][y] != 0 || model.tunnel[tx][ty] != 0) return true;
        if (model.blocks[x][y] != IBlockType::None || model.blocks[tx][ty] != IBlockType::None) return true;
        const Chip* a = ChipIn(*board, x, y);
        const Chip* b = ChipIn(*board, tx, ty);
        Move move{x, y, tx, ty, 0, std::nullopt};
        // Two pieces that act on each other form a move without a match, so solution stays empty;
        // ShowMove and ChooseBestMove treat that case separately. It is tested before the equality
        // check, as two equal special pieces may also combine.
        if (BombMixEffect::ContainsPair(TypeOf(a), TypeOf(b))) {
            moves.push_back(move);
            return true;
        }
        // Swapping two equal pieces changes nothing, so the costly scan is left out.
        if (model.chips[x][y] == model.chips[tx][ty]) return true;
        // Each end's match scan after the exchange: the move keeps the match that beats the
        // potential so far and adds up both potentials.
        auto scanEnd = [&](int cx, int cy) {
            const Slot* slot = board->GetSlot(cx, cy);
            const SlotForChip* holder = slot ? slot->slotForChip.get() : nullptr;
            // Example: the first end finds potential 4 and is kept, total 4. If the second finds
            // 6, it replaces the match, total 10; if it finds 3, the first match stays and the
            // total is 7.
            if (auto found = holder ? holder->MatchAnaliz(cpuAI) : std::nullopt) {
                if (!move.solution || found->potential > move.potencial) move.solution = found;
                move.potencial += found->potential;
            }
        };
        AnalizSwap(move);
        scanEnd(x, y);
        scanEnd(tx, ty);
        // The second swap restores the board. It has to come before the returns below, or a
        // rejected pair would stay exchanged.
        AnalizSwap(move);
        if (!move.solution) return true;
        const bool simple = TypeOf(a) == ChipType::SimpleChip || TypeOf(b) == ChipType::SimpleChip;
        if (move.potencial == 0 && simple) return true;
        moves.push_back(move);
        return true;
    });
    return moves;
}

void GameMain::AnalizSwap(const Move& move) {
    const BoardManager* board = BoardManager::main.get();
    if (!board) return;
    Slot* from = board->GetSlot(move.fromX, move.fromY);
    Slot* to = board->GetSlot(move.toX, move.toY);
    SlotForChip* fromHolder = from ? from->slotForChip.get() : nullptr;
    SlotForChip* toHolder = to ? to->slotForChip.get() : nullptr;
    Chip* a = fromHolder ? fromHolder->GetChip() : nullptr;
    Chip* b = toHolder ? toHolder->GetChip() : nullptr;
    // With a piece missing at either end nothing is swapped. The second call finds the same gap
    // and also does nothing, so the pair of calls stays balanced.
    if (!a || !b) return;
    toHolder->SetChip(a);
    fromHolder->SetChip(b);
}

// Looks for a pair that can be used without a match, so that Shuffle can leave the board alone. It
// stops at the first one found.
bool GameMain::IsCanMixMoves() const {
    const BoardManager* board = BoardManager::main.get();
    if (!board || !board->boardData) return false;
    const MapBoardData& model = *board->boardData;
    bool found = false;
    ForEachPair(model, [&](int x, int y, int tx, int ty, bool wall) {
        if (!model.GetSlot(x, y) || !model.GetSlot(tx, ty) || wall) return true;
        if (model.tunnel[x][y] != 0 || model.tunnel[tx][ty] != 0) return true;
        const Slot* first = board->GetSlot(x, y);
        const Slot* second = board->GetSlot(tx, ty);
        const Chip* chipA = first ? first->GetChip() : nullptr;
        const Chip* chipB = second ? second->GetChip() : nullptr;
        if (!chipA || !chipB) return true;
        const ChipType a = chipA->chipType, b = chipB->chipType;
        // A piece under an obstacle counts when its neighbour is a candy chip. The next test asks
        // the same of the first piece when the second cell has the obstacle.
        if (first->GetBlock() && b != ChipType::CandyChip) return true;
        if (second->GetBlock() || a == ChipType::CandyChip) {
            if (a != ChipType::CandyChip) return true;
            if (b == ChipType::SimpleChip || b == ChipType::CandyChip) found = true;
        } else if (a == ChipType::SimpleChip && b == ChipType::CandyChip) {
            found = true;
        }
        if (BombMixEffect::ContainsPair(a, b)) found = true;
        return !found;
    });
    return found;
}

// Pieces under an obstacle do not count, since both the slot's block and the kind are tested.
bool GameMain::IsExistCandyChipOrRainbowChip() const {
    const BoardManager* board = BoardManager::main.get();
    if (!board) return false;
    for (const auto& [key, ref] : board->slots) {
        const Slot* slot = ref.get();
        const Chip* chip = slot ? slot->GetChip() : nullptr;
        if (chip && !slot->GetBlock() && (chip->chipType == ChipType::RainbowBomb || chip->chipType == ChipType::CandyChip))
            return true;
    }
    return false;
}

// ---- hints -----------------------------------------------------------------------------------

engine::Routine GameMain::ShowingHintRoutine() {
    // hintOrder holds the event count of the last hint. Later idle periods without a new event
    // show no further hint.
    int hintOrder = 0;
    constexpr float delay = 7;
    float idleTime = 0;
    for (;;) {
        co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.5f);
        bool broken = false;
        while (idleTime < delay) {
            // Any activity on the board sets the idle time back to zero, so the 7 seconds have to
            // pass without a break.
            if (!CanIWait()) {
                idleTime = 0;
                broken = true;
                break;
            }
            idleTime += engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        if (broken) continue;
        if (hintOrder < eventCount) {
            hintOrder = eventCount;
            ShowHint();
        }
        idleTime = 0;
    }
}

std::pair<int, int> GameMain::PairPotentials(const Move& move) const {
    const BoardManager* board = BoardManager::main.get();
    const Chip* a = board ? ChipIn(*board, move.fromX, move.fromY) : nullptr;
    // A missing piece counts as 0, which makes the product in ChooseBestMove 0 and keeps the pair
    // from being preferred.
    const Chip* b = board ? ChipIn(*board, move.toX, move.toY) : nullptr;
    return {a ? a->GetPotential() : 0, b ? b->GetPotential() : 0};
}

void GameMain::ShowHint() {
    engine::Debug::Log("ShowHint");
    BoardManager* board = BoardManager::main.get();
    if (!isPlaying || !board || !board->boardData || !MapData::main || IsMovingNextMap) return;
    const std::vector<Move> moves = FindMoves(false);
    // Without a move the player can still use a candy chip, so the first one in the order of the
    // slots is pointed out.
    if (moves.empty()) {
        if (!IsExistCandyChipOrRainbowChip()) return;
        for (const auto& [key, ref] : board->slots) {
            const Slot* slot = ref.get();
            const Chip* chip = slot ? slot->GetChip() : nullptr;
            if (chip && chip->chipType == ChipType::CandyChip) {
                ShowHintLookAtMeEffect(slot->x, slot->y);
                break;
            }
        }
        return;
    }

    ShowMove(ChooseBestMove(moves));
}

// Works through falling priorities: the tutorial pair, a five-piece match, a smaller special
// piece, the highest weight and at last a random move. The list must not be empty. The result
// refers to the member bestMove and holds until that is reset or chosen anew.
const GameMain::Move& GameMain::ChooseBestMove(const std::vector<Move>& moves) {
    const BoardManager* board = BoardManager::main.get();
    if (board && board->boardData && board->enabledTutorialOutlineEffect) {
        const MapBoardData& model = *board->boardData;
        auto isCell = [](int x, int y, int cx, int cy) { return x == cx && y == cy; };
        for (const Move& move : moves) {
            if (!move.solution) continue;
            // The tutorial pair may be listed in either direction, so both are compared. This step
            // runs even when a best move is stored and replaces it.
            const bool forward = isCell(move.fromX, move.fromY, model.tutorial1X, model.tutorial1Y) &&
                                 isCell(move.toX, move.toY, model.tutorial2X, model.tutorial2Y);
            const bool backward = isCell(move.fromX, move.fromY, model.tutorial2X, model.tutorial2Y) &&
                                  isCell(move.toX, move.toY, model.tutorial1X, model.tutorial1Y);
            if (forward || backward) {
                bestMove = move;
                engine::Debug::Log("tutorial outline effect hint");
            }
        }
    }
    engine::Debug::Log("Codition 2 : Possibility for special block ");
    if (!bestMove) {
        // There is no break, so among several such moves the last in the list is kept. The loop
        // for the smaller special pieces behaves the same way.
        for (const Move& move : moves)
            if (move.solution && move.solution->itemBlock51Count > 0) {
                engine::Debug::Log("5X1");
                bestMove = move;
            }
    }
    if (!bestMove) {
        for (const Move& move : moves)
            if (move.solution && (move.solution->itemBlock33Count > 0 || move.solution->itemBlock41Count > 0)) {
                engine::Debug::Log("3X3 or 4X1 or 2X2");
                bestMove = move;
            }
    }
    if (!bestMove) {
        // Weights of 3 or less do not win, so ordinary small matches fall through to the random
        // choice and the hint does not always point at the same corner.
        int bestWeight = 3;
        const Move* candidate = &moves.front();
        for (const Move& move : moves) {
            int weight = 0;
            if (!move.solution) {
                const auto [first, second] = PairPotentials(move);
                // Example: potentials 5 and 5 give 25, which is raised to 100 and so beats 5 times
                // 6 = 30. Other products count as they are.
                weight = first * second == 25 ? 100 : first * second;
                engine::Debug::Log(engine::Format("fromPotential / {0} / / {1}", first, second));
            } else {
                weight = move.solution->potential;
            }
            if (weight > bestWeight) {
                bestWeight = weight;
                candidate = &move;
                engine::Debug::Log(move.solution ? "POTENTIAL" : "RAINBOW");
            }
        }
        if (bestWeight > 3) bestMove = *candidate;
    }
    if (!bestMove) {
        engine::Debug::Log("RANDOM");
        bestMove = moves[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(moves.size())))];
    }
    return *bestMove;
}

void GameMain::ShowMove(const Move& move) {
    // A pair that combines has no match to show, so both of its pieces are pointed out.
    if (!move.solution) {
        ShowHintLookAtMeEffect(move.fromX, move.fromY);
        ShowHintLookAtMeEffect(move.toX, move.toY);
        return;
    }
    const Solution& s = *move.solution;
    // Example: a match centred on (3,2) with posH 2 and a move from (3,3) to (3,2). The run covers
    // x 3 to 5 and skips 3, so (4,2) and (5,2) are shown; then (3,3), the piece to move, is added,
    // while (3,2) is left out.
    if (s.h)
        for (int x = s.x - s.negH; x <= s.x + s.posH; ++x)
            if (x != s.x) ShowHintLookAtMeEffect(x, s.y);
    if (s.v)
        for (int y = s.y - s.negV; y <= s.y + s.posV; ++y)
            if (y != s.y) ShowHintLookAtMeEffect(s.x, y);
    if (move.fromX != s.x || move.fromY != s.y) ShowHintLookAtMeEffect(move.fromX, move.fromY);
    if (move.toX != s.x || move.toY != s.y) ShowHintLookAtMeEffect(move.toX, move.toY);
}

void GameMain::ShowHintLookAtMeEffect(int x, int y) {
    if (const BoardManager* board = BoardManager::main.get())
        if (Chip* chip = ChipIn(*board, x, y)) chip->LookAtMe(eventCount);
}

void GameMain::ShowHintFlashingEffect(int x, int y) {
    if (const BoardManager* board = BoardManager::main.get())
        if (Chip* chip = ChipIn(*board, x, y)) chip->Flashing(eventCount);
}

void GameMain::ShowHintCloseToYouEffect(int x, int y, engine::Vector3 dir) {
    if (const BoardManager* board = BoardManager::main.get())
        if (Chip* chip = ChipIn(*board, x, y)) chip->CloseToYou(eventCount, dir);
}

// ---- reshuffle -------------------------------------------------------------------------------

namespace {
// An upper limit for the search, since some boards have too few pieces of a colour for any move.
// It also keeps the loop, which runs within one frame, from never ending.
constexpr int kMaxShuffleRounds = 1001;

// Spherical interpolation of directions with a linear change of length.
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
    const float ma = a.magnitude(), mb = b.magnitude();
    // A vector of almost no length has no direction to turn from, and dividing by its length would
    // fail, so a straight interpolation is used.
    if (ma < 1e-5f || mb < 1e-5f) return engine::Vector3::Lerp(a, b, t);
    const engine::Vector3 na = a / ma, nb = b / mb;
    const float dot = std::clamp(engine::Vector3::Dot(na, nb), -1.0f, 1.0f);
    engine::Vector3 across = nb - na * dot;
    // Parallel vectors leave no turning plane. If they point the same way, a straight line is
    // right; if they are opposite, a perpendicular in the xy plane is chosen to turn through.
    if (across.magnitude() < 1e-5f) {
        if (dot > 0) return engine::Vector3::Lerp(a, b, t);
        across = {-na.y, na.x, 0};
    }
    across = across.normalized();
    const float angle = std::acos(dot) * t;
    // Example: lengths 2 and 4 at t 0.5 give half the angle and a length of 3. At t 0 and 1 the
    // result is a and b.
    return (na * std::cos(angle) + across * std::sin(angle)) * (ma + (mb - ma) * t);
}

// The world position of every slot of the board, by slot.
std::map<const Slot*, engine::Vector3> SlotPositions(const BoardManager& board) {
    std::map<const Slot*, engine::Vector3> positions;
    for (const auto& [key, ref] : board.slots)
        if (const Slot* slot = ref.get()) positions[slot] = slot->transform()->position();
    return positions;
}
}  // namespace

std::vector<std::pair<Chip*, Slot*>> GameMain::ShufflePieces() const {
    std::vector<std::pair<Chip*, Slot*>> pieces;
    const BoardManager* board = BoardManager::main.get();
    if (!board) return pieces;
    for (const auto& [key, ref] : board->slots) {
        Slot* slot = ref.get();
        Chip* chip = slot ? slot->GetChip() : nullptr;
        // Only plain pieces without an obstacle take part; special pieces and blocked cells keep
        // their place. The list is built anew on each call, so it always pairs a piece with its
        // present slot.
        if (chip && chip->chipType == ChipType::SimpleChip && !slot->GetBlock()) pieces.emplace_back(chip, slot);
    }
    return pieces;
}

void GameMain::ShuffleRound() {
    EventCounter();
    const BoardManager* board = BoardManager::main.get();
    AnimationAssistant* animation = AnimationAssistant::main.get();
    engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    if (!group || !animation) return;
    const std::vector<SlotForChip*> holders = group->GetComponentsInChildren<SlotForChip>(true);
    const int n = static_cast<int>(holders.size());
    for (int j = 0; j < n; ++j) {
        // Never the holder just before j.
        const int partner = j > 2 ? engine::Random::Range(0, j - 1) : 0;
        Chip* a = holders[static_cast<std::size_t>(j)]->GetChip();
        Chip* b = holders[static_cast<std::size_t>(partner)]->GetChip();
        const Slot* cell = holders[static_cast<std::size_t>(j)]->slot.get();
        if (!a || !b || !cell || cell->GetBlock()) continue;
        if (a->chipType == ChipType::SimpleChip && b->chipType == ChipType::SimpleChip) animation->SwapTwoItemNow(a, b);
    }
}

engine::Routine GameMain::Shuffle(bool f) {
    if (!isPlaying || !CanIShuffle()) co_return;
    co_await engine::Seconds{0.2f};
    // Asked again, as a move or a fall may have begun during the pause.
    if (!CanIShuffle() || !isPlaying) co_return;
    std::vector<Move> moves = FindMoves(false);
    // A board that still has a move is left alone unless f forces the shuffle. A usable pair,
    // rolling pieces or a result stop it even then.
    if ((!moves.empty() && !f) || rolling > 0 || IsCanMixMoves() || isGameResult) co_return;
    BoardManager* board = BoardManager::main.get();
    if (!board || !board->slotGroup) co_return;

    // Stops the match finder during normal play, so that chance matches between the rounds are not
    // crushed.
    isPlaying = false;
    co_await ShowTextEffect(SpawnStringEffectType::TextEffectShuffle);
    if (!(board = BoardManager::main.get()) || !board->slotGroup) co_return;
    // Taken by slot before the pieces move. After the rounds a piece looks up its new slot here
    // and so finds its new place.
    const std::map<const Slot*, engine::Vector3> positions = SlotPositions(*board);
    auto place = [&](float t, bool gather) {
        if (!board->slotGroup) return;
        const engine::Vector3 middle = board->slotGroup->transform()->position();
        // The last step can pass 1, for example 1.02; the clamp makes the pieces land exactly on
        // their end point.
        const float k = engine::Mathf::Clamp01(t);
        for (const auto& [chip, slot] : ShufflePieces()) {
            const auto found = positions.find(slot);
            if (found == positions.end()) continue;
            chip->transform()->SetPosition(gather ? engine::Vector3::Lerp(found->second, middle, k)
                                                  : engine::Vector3::Lerp(middle, found->second, k));
        }
    };
    for (float t = 0; t < 1;) {
        // Three times the real frame time, so the gathering takes about a third of a second
        // whatever the time scale is.
        t += 3 * engine::Time::unscaledDeltaTime();
        place(t, true);
        co_await engine::NextFrame{};
    }

    std::vector<Solution> matches = FindSolutions();
    int rounds = 0;
    bool force = f;
    // Goes on until the board has at least one move and no finished match. With f set one round is
    // forced even if the board already meets both.
    while (force || moves.empty() || !matches.empty()) {
        if (rounds >= kMaxShuffleRounds) {
            // The pieces go back to their cells by their own fall, which runs once the level has a result.
            ResultGameLose(GameFailResultReason::ShuffleLimit);
            co_return;
        }
        ShuffleRound();
        ++rounds;
        force = false;
        moves = FindMoves(false);
        matches = FindSolutions();
    }

    for (float t = 0; t < 1;) {
        t += 3 * engine::Time::unscaledDeltaTime();
        place(t, false);
        co_await engine::NextFrame{};
    }
    isPlaying = true;
    ++shuffleOccurredCount;
}

engine::Routine GameMain::ShuffleBooster() {
    // Unlike Shuffle this does not ask whether moves are left, because the player has chosen to
    // use it. It shows no notice and does not raise shuffleOccurredCount.
    if (!isPlaying || !CanIShuffle()) co_return;
    co_await engine::Seconds{0.2f};
    if (!CanIShuffle() || !isPlaying || rolling > 0 || isGameResult) co_return;
    BoardManager* board = BoardManager::main.get();
    if (!board || !board->slotGroup) co_return;
    isPlaying = false;
    const std::map<const Slot*, engine::Vector3> positions = SlotPositions(*board);
    for (int rounds = 0; rounds < kMaxShuffleRounds; ++rounds) {
        ShuffleRound();
        // The slots are exchanged first and the pieces shown moving afterwards. The search stops
        // at the first arrangement with a move and without a finished match.
        if (!FindMoves(false).empty() && FindSolutions().empty()) break;
    }
    co_await engine::NextFrame{};
    if (!(board = BoardManager::main.get()) || !board->slotGroup) co_return;

    std::map<const Chip*, engine::Vector3> startPoints;
    // Keyed by piece and not by slot, because the first leg starts from where each piece is now.
    // The target of the second leg comes from the slot.
    for (const auto& [chip, slot] : ShufflePieces()) startPoints[chip] = chip->transform()->position();
    std::map<const Chip*, engine::Vector3> reached = startPoints;
    for (float t = 0; t < 1;) {
        t += engine::Time::unscaledDeltaTime();
        const engine::Vector3 middle = board->slotGroup ? board->slotGroup->transform()->position() : engine::Vector3{};
        for (const auto& [chip, slot] : ShufflePieces()) {
            const auto start = startPoints.find(chip);
            if (start == startPoints.end()) continue;
            // A half circle to the middle: the spherical interpolation about a pivot half-way
            // between the two points, shifted one unit sideways.
            engine::Vector3 pivot = (start->second + middle) * 0.5f;
            // Example: start (0,4) and middle (0,0) give the pivot (-1,2) and the arms (1,2) and
            // (1,-2). Half-way the arm is about (2.24,0), so the piece passes (1.24,2). Starts
            // below zero bend to the other side.
            pivot.x += start->second.y >= 0 ? -1.0f : 1.0f;
            const engine::Vector3 point =
                Slerp(start->second - pivot, middle - pivot, engine::Mathf::Clamp01(t)) + pivot;
            chip->transform()->SetPosition(point);
            reached[chip] = point;
        }
        co_await engine::NextFrame{};
    }
    for (float t = 0; t < 1;) {
        t += 2 * engine::Time::unscaledDeltaTime();
        for (const auto& [chip, slot] : ShufflePieces()) {
            // The way back begins at the last point reached and ends at the cell that now owns the
            // piece. At twice the real time it takes half a second, after one second for the way
            // in.
            const auto from = reached.find(chip);
            const auto to = positions.find(slot);
            if (from == reached.end() || to == positions.end()) continue;
            chip->transform()->SetPosition(engine::Vector3::Lerp(from->second, to->second, engine::Mathf::Clamp01(t)));
        }
        co_await engine::NextFrame{};
    }
    isPlaying = true;
    bestMove.reset();
}
