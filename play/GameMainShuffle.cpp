// The play controller's reshuffles of a board without moves and of the shuffle booster.
#include <algorithm>
#include <cmath>

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"

// ---- reshuffle -------------------------------------------------------------------------------

namespace {
// Limit on the search for a playable layout: Shuffle ends the level as lost when it is reached,
// while ShuffleBooster stops there and shows the layout it has.
constexpr int kMaxShuffleRounds = 1001;

// Spherical interpolation of directions with a linear change of length.
engine::Vector3 Slerp(engine::Vector3 a, engine::Vector3 b, float t) {
    const float ma = a.magnitude(), mb = b.magnitude();
    // A vector with almost no length has no direction to turn, and dividing by its length would
    // give useless numbers, so the path is a straight line.
    if (ma < 1e-5f || mb < 1e-5f) return engine::Vector3::Lerp(a, b, t);
    const engine::Vector3 na = a / ma, nb = b / mb;
    // Rounding can push the product slightly past 1 or -1, where acos gives no number.
    const float dot = std::clamp(engine::Vector3::Dot(na, nb), -1.0f, 1.0f);
    engine::Vector3 across = nb - na * dot;
    // Parallel directions leave nothing perpendicular to turn towards. Equal ones need no turn;
    // opposite ones turn through a direction at a right angle to na in the xy plane.
    if (across.magnitude() < 1e-5f) {
        if (dot > 0) return engine::Vector3::Lerp(a, b, t);
        across = {-na.y, na.x, 0};
    }
    across = across.normalized();
    const float angle = std::acos(dot) * t;
    // For a = (1, 0, 0), b = (0, 3, 0) and t = 0.5 the angle is 45 degrees and the length 2, which
    // gives about (1.41, 1.41, 0).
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

// Pairs each plain piece in a slot without a block with the slot that holds it at the time of the
// call. The animations ask again on every frame, so they work with the current pairs instead of a
// list that may have aged.
std::vector<std::pair<Chip*, Slot*>> GameMain::ShufflePieces() const {
    std::vector<std::pair<Chip*, Slot*>> pieces;
    const BoardManager* board = BoardManager::main.get();
    if (!board) return pieces;
    for (const auto& [key, ref] : board->slots) {
        Slot* slot = ref.get();
        Chip* chip = slot ? slot->GetChip() : nullptr;
        if (chip && chip->chipType == ChipType::SimpleChip && !slot->GetBlock()) pieces.emplace_back(chip, slot);
    }
    return pieces;
}

// One pass of swaps between plain pieces, with no look at the outcome: the callers search for
// moves and matches after it and decide whether another round is due.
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

// Reshuffles when the board has no move left; with f set it does so even if moves exist, and mixes
// at least once.
engine::Routine GameMain::Shuffle(bool f) {
    if (!isPlaying || !CanIShuffle()) co_return;
    co_await engine::Seconds{0.2f};
    // Play goes on during the pause, so the conditions are tested again before anything is
    // changed.
    if (!CanIShuffle() || !isPlaying) co_return;
    std::vector<Move> moves = FindMoves(false);
    if ((!moves.empty() && !f) || rolling > 0 || IsCanMixMoves() || isGameResult) co_return;
    BoardManager* board = BoardManager::main.get();
    if (!board || !board->slotGroup) co_return;

    // Outside bonus time this also stops FindingSolutionsRoutine from matching pieces while they
    // are gathered and mixed.
    isPlaying = false;
    co_await ShowTextEffect(SpawnStringEffectType::TextEffectShuffle);
    // The board can be gone or replaced once the notice has ended, so it is looked up anew.
    if (!(board = BoardManager::main.get()) || !board->slotGroup) co_return;
    const std::map<const Slot*, engine::Vector3> positions = SlotPositions(*board);
    // Puts every listed piece on the line between its cell and the middle of the board, inwards or
    // outwards. The outward run looks up the slots afresh, so pieces head for the cells they hold
    // after the rounds.
    auto place = [&](float t, bool gather) {
        if (!board->slotGroup) return;
        const engine::Vector3 middle = board->slotGroup->transform()->position();
        const float k = engine::Mathf::Clamp01(t);
        for (const auto& [chip, slot] : ShufflePieces()) {
            const auto found = positions.find(slot);
            if (found == positions.end()) continue;
            chip->transform()->SetPosition(gather ? engine::Vector3::Lerp(found->second, middle, k)
                                                  : engine::Vector3::Lerp(middle, found->second, k));
        }
    };
    for (float t = 0; t < 1;) {
        // Unscaled time keeps the speed independent of the game's time scale; at 3 per second the
        // move takes about a third of a second.
        t += 3 * engine::Time::unscaledDeltaTime();
        place(t, true);
        co_await engine::NextFrame{};
    }

    std::vector<Solution> matches = FindSolutions();
    int rounds = 0;
    bool force = f;
    // A layout is accepted when it offers a move and holds no ready match; force adds one round
    // regardless of that.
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

// Unlike Shuffle, this mixes first and animates afterwards, and it does not ask whether moves are
// left.
engine::Routine GameMain::ShuffleBooster() {
    if (!isPlaying || !CanIShuffle()) co_return;
    co_await engine::Seconds{0.2f};
    if (!CanIShuffle() || !isPlaying || rolling > 0 || isGameResult) co_return;
    BoardManager* board = BoardManager::main.get();
    if (!board || !board->slotGroup) co_return;
    isPlaying = false;
    const std::map<const Slot*, engine::Vector3> positions = SlotPositions(*board);
    for (int rounds = 0; rounds < kMaxShuffleRounds; ++rounds) {
        ShuffleRound();
        if (!FindMoves(false).empty() && FindSolutions().empty()) break;
    }
    co_await engine::NextFrame{};
    if (!(board = BoardManager::main.get()) || !board->slotGroup) co_return;

    std::map<const Chip*, engine::Vector3> startPoints;
    for (const auto& [chip, slot] : ShufflePieces()) startPoints[chip] = chip->transform()->position();
    // Begins as a copy of the start points and then follows the pieces, so the second flight sets
    // out from where the first one left each piece.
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
            // The shift bends the path to a side chosen by the sign of the start's y. With start
            // (2, 4) and middle (0, 0) the pivot goes from (1, 2) to (0, 2).
            pivot.x += start->second.y >= 0 ? -1.0f : 1.0f;
            const engine::Vector3 point =
                Slerp(start->second - pivot, middle - pivot, engine::Mathf::Clamp01(t)) + pivot;
            chip->transform()->SetPosition(point);
            reached[chip] = point;
        }
        co_await engine::NextFrame{};
    }
    // The second flight takes about half a second, from the middle to the cell each piece now
    // belongs to.
    for (float t = 0; t < 1;) {
        t += 2 * engine::Time::unscaledDeltaTime();
        for (const auto& [chip, slot] : ShufflePieces()) {
            const auto from = reached.find(chip);
            const auto to = positions.find(slot);
            if (from == reached.end() || to == positions.end()) continue;
            chip->transform()->SetPosition(engine::Vector3::Lerp(from->second, to->second, engine::Mathf::Clamp01(t)));
        }
        co_await engine::NextFrame{};
    }
    isPlaying = true;
    // The stored best move was found on the old layout.
    bestMove.reset();
}
