// The play controller's lifecycle, its busy predicates, score, moves and combo, and the resets.
#include <algorithm>

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SortingLayer.h"
#include "frame/GamePools.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "ui/UIManager.h"

namespace {
// Null while no controller is registered; the predicates built on it then answer false.
const GameMain* Main() {
    return GameMain::main.get();
}

// No animation, match, roll or fall is running.
bool Settled(const GameMain& g) {
    return g.animate == 0 && g.matching == 0 && g.gravity == 0 && g.rolling == 0;
}
}  // namespace

// Registers this controller as the current one. The back handler holds a reference instead of a
// bare this, and acts only if that controller still exists and is still the current one.
void GameMain::Awake() {
    main = this;
    // The back key leaves the level, unless its bonus time or its end has begun.
    backToken_ = UIManager::EventBackInGame.Subscribe([self = engine::Ref<GameMain>(this)] {
        GameMain* game = self.get();
        if (game && game == main.get() && !game->isBonusTime && !game->outOfGame) game->OnPressButtonExit();
    });
    DefaultSortingLayerID = engine::SortingLayer::NameToID("Default");
    GameEffectSortingLayerID = engine::SortingLayer::NameToID("GameEffect");
}

void GameMain::OnDestroy() {
    UIManager::EventBackInGame.Unsubscribe(backToken_);
    // Another controller may have registered itself meanwhile, and its entry must stay.
    if (main.get() == this) main.reset();
}

// Lifts the caps on the block sounds, so that each of the two can play once again before the next
// update, however many blocks break or drop.
void GameMain::Update() {
    soundBlockCrushCap = false;
    soundBlockDropCap = false;
}

// ---- predicates ----------------------------------------------------------------------------

bool GameMain::CanIWait() {
    const GameMain* g = Main();
    return g && Settled(*g) && g->fillingMilkEffectCount == 0 && g->throwingMoveEffectCount == 0;
}

// Leaves out the matching counter, so a match under way does not hold back another one.
// CanIAnimate leaves out the animate counter in the same way.
bool GameMain::CanIMatch() {
    const GameMain* g = Main();
    return g && g->animate == 0 && g->gravity == 0 && g->rolling == 0;
}

bool GameMain::CanIAnimate() {
    const GameMain* g = Main();
    return g && g->gravity == 0 && g->matching == 0 && g->rolling == 0;
}

// Counters at zero are not enough: isTurnResultEnd stays off from TurnEnd until the after-turn
// steps are done, including the quiet moments between them.
bool GameMain::CanINextTurn() {
    const GameMain* g = Main();
    return g && g->isTurnResultEnd && Settled(*g);
}

bool GameMain::CanIShuffle() {
    const GameMain* g = Main();
    return g && Settled(*g) && g->fillingMilkEffectCount == 0 && g->isTurnResultEnd && !g->isLockDrop &&
           !g->isJustGenerateChip;
}

// A locked drop stops falls outright. Otherwise animate = 1 with gravity = 0 gives false, animate
// = 1 with gravity = 2 gives true, and animate = 0 gives true.
bool GameMain::CanIGravity() {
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
    const int before = comboCount_;
    ++comboCount_;
    // The count before the increment picks the sound: the first match of a turn plays index 0, the
    // tenth and later ones index 9.
    SoundSFX::Play(static_cast<SFXIndex>(std::min(before, 9)));
}

void GameMain::SetScore(int value) {
    score = value;
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->SetTargetScore(value);
}

void GameMain::SetMoveCount(int value) {
    // Negative counts become 0, so TurnEnd can subtract from 0 without showing -1.
    moveCount = value < 0 ? 0 : value;
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->SetMoveCount(moveCount);
}

// Goals are met in collect mode once no count is above zero. The flag picks the counts to read:
// the early ones or the current ones. Each call also rewrites reachedTheTarget, so a failed check
// clears an earlier success.
bool GameMain::IsGameSuccess(bool isPreValueCheck) {
    reachedTheTarget = false;
    if (!isCollectMode) return false;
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

// Takes the level out of its result state and lets play and the match scan resume.
void GameMain::Continue() {
    waitContinue = false;
    isGameResult = false;
    isPlaying = true;
}

// ---- resets --------------------------------------------------------------------------------

void GameMain::Reset() {
    for (const char* name : {GamePools::GameEffectName, GamePools::BlocksName})
        if (engine::SpawnPool* pool = engine::PoolManager::Get(name)) pool->DespawnAll();
    if (BoardManager* board = BoardManager::main.get()) {
        if (engine::GameObject* group = board->slotGroup.get()) engine::Object::Destroy(group);
        // Clearing the reference makes the slotGroup tests elsewhere fail from here on, so steps
        // that check it leave the old board alone.
        board->slotGroup.reset();
    }
    GameMain* g = main.get();
    // The pools and the slot group are cleared even without a controller; the rest is its own
    // state.
    if (!g) return;
    // Routines cut off with the old board can leave these counters raised, and a counter above
    // zero would keep CanIWait false on the new board.
    g->rolling = g->gravity = g->animate = g->matching = 0;
    g->eventCount = g->lastMovementId = g->swapEvent = 0;
    g->score = 0;
    g->firstChipGeneration = true;
    g->isTurnResultEnd = true;
    g->outOfGame = false;
    ResetBoard();
    g->isPlaying = true;
    g->isGameResult = false;
    // Goes through the setter so the panel shows the new count; without level data the old count
    // stays.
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

// Resets what belongs to one board and leaves score, moves and goals alone.
void GameMain::ResetBoard() {
    GameMain* g = main.get();
    if (!g) return;
    g->fillingMilkEffectCount = 0;
    // Breedings of the board before ended with it.
    g->runningBreedings_ = 0;
    // The milk of a board starts over: its cow bells set the target again, and its crackers wait
    // for it.
    g->targetOreoMilkHeight = 0;
    // A flag left on from the board before would apply to this one.
    g->canMakeOreoCracker = false;
}
