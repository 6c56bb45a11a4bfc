// The play controller's turn cycle: turn start and end, the after-turn board steps, the per-frame
// match resolution and the text notices over the board.
#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/MatchRunGrid.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SlotGravity.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "frame/GamePools.h"
#include "frame/GlobalSetting.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "pieces/CandyFactory.h"
#include "pieces/Chip.h"
#include "pieces/Crow.h"
#include "pieces/GreenSlimeParent.h"
#include "pieces/PastryBag.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"

// ---- turn cycle ----------------------------------------------------------------------------

void GameMain::TurnStart() {
    // The full frame rate holds during the turn; the routines that finish a turn lower it again.
    engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
    // Starts the combo sounds again from the lowest index.
    comboCount_ = 0;
    BoardManager* board = BoardManager::main.get();
    if (board && board->boardData) {
        for (MapDataMovingSlot& group : board->boardData->listMovingSlot) group.TurnStartGamePlay();
        for (MapDataRotationSlot& group : board->boardData->listRotationSlot) group.TurnStartGamePlay();
    }
    if (board) board->RemoveTutorialOutlineEffect();
}

// Closes a player's move: it pays for the move, marks the turn as unresolved and leaves the rest
// to WaitPlayResult. The flag must be off before that routine starts, since CanINextTurn and
// CanIShuffle rely on it.
void GameMain::TurnEnd(bool) {
    bestMove.reset();
    isTurnResultEnd = false;
    SetMoveCount(moveCount - 1);
    AppEventTempBox& record = AppEventManager::m_TempBox;
    // Holds the count before this move, so the value 2 below means that the third move has just
    // been used.
    const int usedBefore = record.UsedMoveCount++;
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) {
        // The third move hides the button; on other moves it appears when one move is left. If
        // both hold at once, hiding wins.
        if (usedBefore == 2)
            panel->SetActiveButtonAdBooster(false);
        else if (moveCount == 1)
            panel->SetActiveButtonAdBooster(true);
    }
    StartRoutine(WaitPlayResult());
}

// Resolves a move in a fixed order: the board settles, the match-end work runs, then the obstacles
// and moving parts take their step. isTurnResultEnd is set last, because it opens the next turn.
engine::Routine GameMain::WaitPlayResult() {
    co_await engine::NextFrame{};
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    if (NeedsMatchEndProcess()) co_await DoMatchEndProcess();
    // A level with its result, or with its goals on their way, skips the after-turn steps.
    if (!isGameResult && !isConnectedGumtrail && !IsGameSuccess(true)) {
        co_await WaitDynamicBoard(false, 0);
        // Tested again because the steps just awaited can bring the level to its result.
        if (!isGameResult && moveCount == 5) co_await ShowTextEffect(SpawnStringEffectType::TextEffect5Move);
    }
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    isTurnResultEnd = true;
}

// The end of a booster's action: no move is paid for, and WaitPlayResultAfterUsingBooster starts
// the next turn by itself.
void GameMain::TurnEndAfterUsingBooster() {
    bestMove.reset();
    if (BoardManager* board = BoardManager::main.get()) board->RemoveTutorialOutlineEffect();
    StartRoutine(WaitPlayResultAfterUsingBooster(false));
}

engine::Routine GameMain::WaitPlayResultAfterUsingBooster(bool firstMove) {
    if (!isGameResult && !isConnectedGumtrail) {
        isTurnResultEnd = false;
        co_await engine::NextFrame{};
        co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
        if (NeedsMatchEndProcess()) co_await DoMatchEndProcess();
        // Calls the common steps directly, so a booster does not set off pastry bags or slimes and
        // does not use up a paused obstacle turn.
        co_await WaitDynamicBoardCommon(firstMove);
    }
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
    isTurnResultEnd = true;
    EventCounter();
    // Runs even when the steps above were skipped, so the turn state is renewed in every case.
    TurnStart();
}

// Tells whether the digging board should move on, and sets the time and easing of that move on the
// way. A highest block of 1 gives 0.3 of the usual time and a linear move, 2 gives the full time
// with a bounce, and 3 gives false. In the first two cases the answer is true only while lines of
// the level remain.
bool GameMain::CheckDiggingCondition() {
    const BoardManager* board = BoardManager::main.get();
    if (!board) return false;
    const int highest = board->SearchHighestDigBlock();
    if (highest < 2) {
        movingSlotTime = BoardManager::MOVING_SLOT_TIME * 0.3f;
        movingSlotEase = engine::Ease::Linear;
        return !board->DigCheckLineDataIndexEnd();
    }
    movingSlotTime = BoardManager::MOVING_SLOT_TIME;
    movingSlotEase = engine::Ease::OutBounce;
    return highest == 2 && !board->DigCheckLineDataIndexEnd();
}

// The after-turn steps of a normal move. A pause count above zero is lowered by one and takes the
// place of all obstacle steps for this turn, so a count of 2 skips two turns.
engine::Routine GameMain::WaitDynamicBoard(bool firstMove, float delayTime) {
    const MapData* level = MapData::main.get();
    if (level && level->target == GoalTarget::Jelly)
        while (!Slot::isFirstJellyComplete) co_await engine::NextFrame{};
    if (delayTime > 0) co_await engine::Seconds{delayTime};
    isTurnResultEnd = false;
    if (!isGameResult) {
        if (ObsPauseTurnCount > 0) {
            --ObsPauseTurnCount;
        } else {
            co_await WaitDynamicBoardCommon(firstMove);
            // Looked up after the common steps, as their waits span many frames.
            BoardManager* board = BoardManager::main.get();
            if (board && !board->listPastryBag.empty()) co_await DoShotPastryBag();
            // Slimes come after the pastry bags have finished, so they breed on the board the
            // shots have left.
            if (board && !board->listSlime.empty()) co_await DoBreedingSlime();
        }
    }
    EventCounter();
}

// The steps shared by moves and boosters, run one after another so that each starts from the board
// the one before has left. With moveBoardForce set, rails and crows stay still while the moving
// and rotating groups still get their step.
engine::Routine GameMain::WaitDynamicBoardCommon(bool moveBoardForce) {
    while (!completeBombCandyFactory) co_await engine::NextFrame{};
    // The wait above can span frames in which the level reaches its result.
    if (isConnectedGumtrail || isGameResult) co_return;
    BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    if (!moveBoardForce && board && !board->listRailStartSlot.empty()) co_await DoMoveRailBoard();
    if (model && !model->listMovingSlot.empty()) co_await DoMoveBoard(moveBoardForce);
    if (model && !model->listRotationSlot.empty()) co_await DoRotationBoard(moveBoardForce);
    if (!moveBoardForce && board && !board->listCrowBlock.empty()) co_await DoMoveCrow();
    bestMove.reset();
}

// ---- obstacle steps ------------------------------------------------------------------------

engine::Routine GameMain::DoMoveCrow() {
    // Counted anew for each step; the value decides on the extra wait below.
    magicalCrowHitCount = 0;
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    if (isGameResult) co_return;
    // Input state, the animate counter and the drop lock are all held while the crows move, and
    // must be given back together below, or the board stays stuck.
    isPlaying = false;
    ++animate;
    isLockDrop = true;
    // A crow hit meanwhile leaves the list; the step tells the crows standing now.
    std::vector<engine::Ref<Crow>> crows;
    // A copy, because the board's own list can change while the crows are being told to move.
    if (BoardManager* board = BoardManager::main.get()) crows = board->listCrowBlock;
    for (const engine::Ref<Crow>& ref : crows)
        if (Crow* crow = ref.get()) crow->MoveCrow();
    co_await engine::Seconds{CrowMovingTime + 0.1f};
    // Gives hits made during the move 0.4 seconds more before pieces may fall.
    if (magicalCrowHitCount > 0) co_await engine::Seconds{0.4f};
    SlotGravity::Reshading();
    isPlaying = true;
    isLockDrop = false;
    // The guard matters when Reset has zeroed the counter during the wait: a plain decrement would
    // leave -1, and Settled would then stay false.
    if (animate > 0) --animate;
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
}

engine::Routine GameMain::DoShotPastryBag() {
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    // CanIWait says nothing of the drop lock, so that is waited for separately.
    co_await QbUtils::WaitFor([] { return CanIGravity(); }, 0.1f);
    std::vector<engine::Ref<PastryBag>> bags;
    if (BoardManager* board = BoardManager::main.get()) bags = board->listPastryBag;
    engine::RoutineHandle last;
    for (const engine::Ref<PastryBag>& ref : bags) {
        // Shots start one frame apart and overlap. A bag that has gone meanwhile is passed over,
        // and with the flag off no bag shoots.
        if (PastryBag* bag = ref.get(); bag && canMakeChocolateJail) last = bag->StartRoutine(bag->ShotChocolate());
        co_await engine::NextFrame{};
    }
    // The handle stays empty when no shot was started, and then there is nothing to wait for.
    if (last) co_await last;
    // A cleared flag therefore holds back the shots of one step, not of later ones.
    canMakeChocolateJail = true;
}

// Starts the slimes a frame apart, from a copy of the list, since breeding may change the board's
// own.
engine::Routine GameMain::DoBreedingSlime() {
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    std::vector<engine::Ref<GreenSlimeParent>> slimes;
    if (BoardManager* board = BoardManager::main.get()) slimes = board->listSlime;
    for (const engine::Ref<GreenSlimeParent>& ref : slimes) {
        if (GreenSlimeParent* slime = ref.get()) slime->Breeding();
        co_await engine::NextFrame{};
    }
}

// Pairs with BreedingEnded. Several breedings can overlap, so they are counted: with two running,
// the first end lowers the count to 1 and keeps the board locked, and the second unlocks it.
void GameMain::BreedingStarted() {
    ++runningBreedings_;
    isPlaying = false;
    isLockDrop = true;
}

void GameMain::BreedingEnded() {
    // An end that arrives after ResetBoard has zeroed the count must not take it below zero.
    if (runningBreedings_ > 0) --runningBreedings_;
    if (runningBreedings_ > 0) return;
    isPlaying = true;
    isLockDrop = false;
    SlotGravity::Reshading();
}

// ---- match end -----------------------------------------------------------------------------

bool GameMain::NeedsMatchEndProcess() const {
    if (isGameResult) return false;
    const MapData* level = MapData::main.get();
    // Digging levels need the process after each move, as the board may have to advance.
    if (level && level->target == GoalTarget::Digging) return true;
    const BoardManager* board = BoardManager::main.get();
    return board && !board->listCandyFactory.empty();
}

// Lets the candy factories do their work on a settled board, then moves a digging board on.
// canBombCandyFactory is on only between the two waits that frame the factories' work.
engine::Routine GameMain::DoMatchEndProcess() {
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    canBombCandyFactory = true;
    co_await QbUtils::WaitFor(
        [] {
            // The board is fetched on every poll, as it can change during the wait. Without one,
            // only the spewing count decides.
            const BoardManager* board = BoardManager::main.get();
            if (board)
                for (const engine::Ref<CandyFactory>& ref : board->listCandyFactory)
                    if (const CandyFactory* factory = ref.get(); factory && !factory->completeBombCandyFactory)
                        return false;
            return CanISpewCandyFactory();
        },
        0.2f);
    // Closed before the digging move, so that the factories do not go off while the board
    // advances.
    canBombCandyFactory = false;
    const MapData* level = MapData::main.get();
    if (level && level->target == GoalTarget::Digging && CheckDiggingCondition())
        if (BoardManager* board = BoardManager::main.get()) co_await board->ProcessDigMoveNextLine();
}

// ---- match resolution ----------------------------------------------------------------------

engine::Routine GameMain::FindingSolutionsRoutine() {
    engine::Debug::Log("FindingSolutionsRoutine");
    // Two filters keep a still board cheap: quietOn saves the grid read, and lastQuiet saves the
    // search when a new read gives the same picture.
    MatchRunGrid runs;
    MatchRunGrid lastQuiet;
    // True while the last search found no match; the two stored states count only then.
    bool quiet = false;
    // What the last grid read that found the board quiet was made on: while all of it stands
    // and nothing on the board moves, a new read would read the same.
    struct ReadOn {
        const BoardManager* board = nullptr;
        const MapBoardData* model = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t cells = 0;
        std::uint64_t pieces = 0;
        // Nothing fell or moved: a falling board's pieces read by their positions and speeds.
        bool settled = false;
        // Compares every field, so a change in any one of them calls for a new read.
        bool operator==(const ReadOn&) const = default;
    };
    ReadOn quietOn;
    // Runs for as long as the routine lives and resolves at most one solution per frame, so the
    // next search sees the board after that match.
    for (;;) {
        GameMain* game = main.get();
        BoardManager* board = BoardManager::main.get();
        if (game && board && board->slotGroup && (game->isPlaying || game->isBonusTime)) {
            const MapBoardData* model = board->boardData;
            const ReadOn now{board,
                             model,
                             model ? model->width : 0,
                             model ? model->height : 0,
                             Slot::RoadVersion(),
                             MatchRunGrid::PiecesVersion(),
                             CanIWait()};
            // A moving board is read on every frame, because the version counters alone do not
            // prove that it stands still.
            if (!quiet || !now.settled || now != quietOn) {
                // A board that reads as it did at the last scan that found nothing has no match now.
                runs.Fill();
                if (!quiet || !runs.ReadsAs(lastQuiet)) {
                    const std::vector<Solution> solutions = game->FindSolutions(runs);
                    quiet = solutions.empty();
                    if (quiet) lastQuiet = runs;
                    if (!solutions.empty()) {
                        const Solution* best = &solutions.front();
                        // The strict comparison keeps the first of equal solutions, the one with
                        // the lowest x and then the lowest y.
                        for (const Solution& s : solutions)
                            if (s.potential > best->potential) best = &s;
                        game->MatchSolution(*best);
                    }
                }
                quietOn = now;
            }
        } else {
            // After a pause or a missing board the old result is no longer trusted, and the next
            // active frame searches again.
            quiet = false;
        }
        co_await engine::NextFrame{};
    }
}

std::vector<GameMain::Solution> GameMain::FindSolutions() const {
    // Each cell read once for every run through it.
    MatchRunGrid runs;
    runs.Fill();
    return FindSolutions(runs);
}

// Asks the holder of each slot for a solution centred on it, column by column. The shared grid
// spares a separate read of the cells for every holder.
std::vector<GameMain::Solution> GameMain::FindSolutions(const MatchRunGrid& runs) const {
    std::vector<Solution> found;
    BoardManager* board = BoardManager::main.get();
    if (!board || !board->boardData) return found;
    for (int x = 0; x < MapData::MaxWidth; ++x)
        for (int y = 0; y < MapData::MaxHeight; ++y) {
            // The loops cover the largest board size; cells the level does not use drop out here.
            if (!board->boardData->GetSlot(x, y)) continue;
            const Slot* slot = board->GetSlot(x, y);
            const SlotForChip* holder = slot ? slot->slotForChip.get() : nullptr;
            if (!holder) continue;
            if (auto solution = holder->MatchAnaliz(false, &runs)) found.push_back(*solution);
        }
    return found;
}

namespace {
struct SpecialRule {
    ScoreType score = ScoreType::Match3;
    CollectBlockType goal = CollectBlockType::Null;
    // The maker of the special piece; none for a plain match.
    Chip* (*make)(BoardManager&, int x, int y, engine::Vector3 at, int color) = nullptr;
};

// Chooses the reward from the match's size and shape. A result without a maker means a plain
// match, which is what MatchSolution tests for.
SpecialRule RuleOf(const GameMain::Solution& s) {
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
        // The test for both directions comes first, since each of the single tests below would
        // accept such a match too.
        if (s.v && s.h) return {ScoreType::MakeItem3x3, CollectBlockType::MakeSimpleBomb, bomb};
        // A column of four makes a horizontal line bomb, a row of four a vertical one.
        if (s.v) return {ScoreType::MakeItem4x1, CollectBlockType::MakeHBomb, hBomb};
        if (s.h) return {ScoreType::MakeItem4x1, CollectBlockType::MakeVBomb, vBomb};
        return {};
    }
    // For five or more, the run lengths decide: lenH = 2 and lenV = 2 with both flags set makes a
    // simple bomb, while lenH = 4 fails this test and ends at the rainbow piece.
    if (s.h && s.v && lenH <= 3 && lenV <= 3) return {ScoreType::MakeItem3x3, CollectBlockType::MakeSimpleBomb, bomb};
    if (!s.h && !s.v && lenH <= 3 && lenV <= 3) return {};
    return {ScoreType::MakeItem5x1, CollectBlockType::MakeRainbowChip, rainbow};
}
}  // namespace

// Carries out one solution: collects its cells, picks the maker cell, crushes the pieces and, for
// larger matches, puts a special piece in the maker's place.
void GameMain::MatchSolution(const Solution& solution) {
    ++eventCount;
    BoardManager* board = BoardManager::main.get();
    Slot* own = board ? board->GetSlot(solution.x, solution.y) : nullptr;
    Chip* ownChip = own ? own->GetChip() : nullptr;
    // The solution is checked against the board as it is now; if its centre can no longer match,
    // nothing is crushed.
    if (!own || !ownChip || !own->canBeCrush || !ownChip->IsMatchable()) return;

    // The matched cells, and the maker cell: the piece moved most recently (the first in scan
    // order among equals).
    std::vector<Slot*> matched;
    int bestId = -1;
    Slot* maker = nullptr;
    auto take = [&](Slot* slot) {
        matched.push_back(slot);
        // With movement ids 4, 7 and 7 the first 7 taken becomes the maker. The centre is taken
        // last, so it wins only with an id above all the others.
        if (slot->GetChip()->movementID > bestId) {
            bestId = slot->GetChip()->movementID;
            maker = slot;
        }
    };
    // Steps outwards from the cell next to the centre and stops at the first one that does not
    // fit, so a gap ends the run.
    auto walk = [&](int dx, int dy) {
        for (int x = solution.x + dx, y = solution.y + dy;
             x >= 0 && y >= 0 && x < board->boardData->width && y < board->boardData->height; x += dx, y += dy) {
            Slot* slot = board->GetSlot(x, y);
            const Chip* chip = slot && slot->canBeCrush ? slot->GetChip() : nullptr;
            if (!chip || chip->id != solution.color || !chip->IsMatchable()) break;
            take(slot);
        }
    };
    // A direction without its flag is not walked, so a lone neighbour of the same colour there is
    // left standing.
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
    // Read before the crush, after which the maker's piece may be gone.
    const int crushColour = maker->GetChip()->id;

    bool paintJelly = false;
    // One painted cell among the matched ones is enough to make the whole match paint.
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
    // Kept for the record further down, because by then another piece stands in the cell.
    const int makerMovement = maker->GetChip()->movementID;
    // The maker cell alone carries the score type of the special piece, with the number of the
    // other pieces; the rest are crushed with ScoreType::None.
    board->SlotCrush(px, py, true, rule.score, true, solution.count - 1, crushColour, Side::Null, paintJelly, -1);
    // A piece that outlasted the crush has to leave before the special one is made in the same
    // cell.
    if (Chip* standing = maker->GetChip()) standing->HideChip(true);
    const engine::Vector3 at = maker->transform()->position();
    rule.make(*board, px, py, at, solution.color);
    // The rainbow piece has no colour of its own, so its goal is counted under 0.
    DecreaseCollectMakeSpecialBlock(rule.goal, at, rule.goal == CollectBlockType::MakeRainbowChip ? 0 : solution.color);
    // Without this the loop below would crush the special piece just made.
    std::erase(matched, maker);
    SoundSFX::PlayCap(SFXIndex::Fusion);
    // Special pieces count in the record only if the player's latest movement made them, not a
    // later fall.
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
        // Read before SlotCrush, which may change the piece.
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
    // Returns before the animate counter is raised, so a missing board leaves nothing to undo.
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
    SoundSFX::Play(SFXIndex::SlidePopupHide, false, displayTime);
    // Keeps CanIWait false while the notice is up, so turn steps that wait on it hold until the
    // text has gone.
    ++animate;
    engine::GameObject* notice = SpawnStringEffect::GetSpawnEffectObject(effectTextType);
    if (notice)
        if (engine::Camera* camera = engine::Camera::main())
            notice->transform()->SetPosition(camera->transform()->position());
    co_await engine::NextFrame{};
    // The finale needs both the notice type and a catalogue entry; it appears four slot heights
    // below the middle of the board and is removed after 2.5 seconds, the display time set above.
    if (effectTextType == SpawnStringEffectType::TextEffectSweetParty)
        if (ContentAssistant* catalogue = ContentAssistant::main.get(); catalogue && catalogue->Contains("Eff_Finale"))
            if (engine::GameObject* finale = catalogue->GetItem(
                    "Eff_Finale", {0, board->slotGroup->transform()->position().y - 4 * BoardManager::slotoffset, 800}))
                engine::Object::Destroy(finale, 2.5f);
    // The delay hands the notice back to its pool when the display time is over, in step with the
    // wait below.
    if (notice)
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(notice->transform(), displayTime);
    co_await engine::Seconds{displayTime};
    // Reset may have zeroed the counter during the wait, and it must not go negative.
    if (animate > 0) --animate;
}
