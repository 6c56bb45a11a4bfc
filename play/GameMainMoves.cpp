// The play controller's move finder and hints.
#include <algorithm>
#include <array>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SwapScanGrid.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Format.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "pieces/BombMixEffect.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"

// ---- move finder -----------------------------------------------------------------------------

namespace {
// A missing slot and an empty one both come back as null, so callers need a single check.
Chip* ChipIn(const BoardManager& board, int x, int y) {
    const Slot* slot = board.GetSlot(x, y);
    return slot ? slot->GetChip() : nullptr;
}

// None stands in for a missing piece, which lets the kind tests below run without a null check.
ChipType TypeOf(const Chip* chip) {
    return chip ? chip->chipType : ChipType::None;
}

// The pairs of neighbouring cells in the move finder's order: horizontal pairs (outer loop over
// x), then vertical ones. visit(x, y, toX, toY, wallBetween) returns false to stop.
template <typename Visit>
void ForEachPair(const MapBoardData& model, Visit visit) {
    // The bound stops one column short because each step reads x + 1. Looking only to the right
    // here, and only to y + 1 below, gives each pair once and in one direction. A refused visit
    // returns from the whole walk, not just the inner loop.
    for (int x = 0; x < MapData::MaxWidth - 1; ++x)
        for (int y = 0; y < MapData::MaxHeight; ++y)
            if (!visit(x, y, x + 1, y, model.wallsV[x][y])) return;
    for (int x = 0; x < MapData::MaxWidth; ++x)
        for (int y = 0; y < MapData::MaxHeight - 1; ++y)
            if (!visit(x, y, x, y + 1, model.wallsH[x][y])) return;
}
}  // namespace

// Collects the swaps the player could make now, in ForEachPair's order. A move without a solution
// is a combination of two kinds; a move with one makes a match. ChooseBestMove and ShowMove rely
// on that difference. The list is empty when there is no active board with data.
std::vector<GameMain::Move> GameMain::FindMoves(bool cpuAI) {
    std::vector<Move> moves;
    BoardManager* board = BoardManager::main.get();
    if (!board || !board->gameObject()->activeInHierarchy() || !board->boardData) return moves;
    MapBoardData& model = *board->boardData;
    // Each exchange is tested on the cells as read once; nothing on the board moves.
    SwapScanGrid grid;
    grid.Fill(*board);
    // Whether two kinds combine, looked up once per pair of kinds: 0 not yet, 1 no, 2 yes.
    constexpr int kinds = static_cast<int>(ChipType::Empty) + 1;
    // Value-initialised to 0, so each pair starts as not yet looked up.
    std::array<signed char, kinds * kinds> combines{};
    auto combine = [&](ChipType first, ChipType second) {
        const int i = static_cast<int>(first), j = static_cast<int>(second);
        // A kind outside the table has no entry to remember it in, so it is looked up afresh each
        // time.
        if (i < 0 || j < 0 || i >= kinds || j >= kinds) return BombMixEffect::ContainsPair(first, second);
        // The order of the pair counts: (i, j) and (j, i) have separate entries, and each is asked
        // for in its own order.
        signed char& known = combines[static_cast<std::size_t>(i * kinds + j)];
        if (known == 0) known = BombMixEffect::ContainsPair(first, second) ? 2 : 1;
        return known == 2;
    };
    // The visitor returns true on each path, so one rejected pair never ends the walk.
    ForEachPair(model, [&](int x, int y, int tx, int ty, bool wall) {
        if (!model.GetSlot(x, y) || !model.GetSlot(tx, ty) || wall) return true;
        if (model.tunnel[x][y] != 0 || model.tunnel[tx][ty] != 0) return true;
        // An obstacle on either cell rules the pair out here, while IsCanMixMoves lets some
        // blocked cells through.
        if (model.blocks[x][y] != IBlockType::None || model.blocks[tx][ty] != IBlockType::None) return true;
        const Chip* a = grid.ChipAt(x, y);
        const Chip* b = grid.ChipAt(tx, ty);
        Move move{x, y, tx, ty, 0, std::nullopt};
        // A combination needs no match, so it is kept with potencial 0 and no solution, and the
        // scans and the grid write-back below are skipped.
        if (combine(TypeOf(a), TypeOf(b))) {
            moves.push_back(move);
            return true;
        }
        // Exchanging two equal grid values would leave the lines as they are, so there is nothing
        // to scan.
        if (model.chips[x][y] == model.chips[tx][ty]) return true;
        // Each end's match scan after the exchange (of two pieces; with a piece missing, of the
        // board as it stands): the move keeps the match that beats the potential so far and adds
        // up both potentials.
        auto keep = [&](std::optional<Solution> found) {
            if (!found) return;
            // The comparison must come before the addition. With potentials 3 then 5, 5 > 3
            // replaces the solution and the sum becomes 8; with 5 then 3 the first solution stays
            // and the sum is again 8. On a tie the first one stays.
            if (!move.solution || found->potential > move.potencial) move.solution = found;
            move.potencial += found->potential;
        };
        const bool exchange = a && b;
        keep(exchange ? grid.ScanExchanged(x, y, tx, ty, cpuAI) : grid.Scan(x, y, cpuAI));
        keep(exchange ? grid.ScanExchanged(tx, ty, x, y, cpuAI) : grid.Scan(tx, ty, cpuAI));
        // A tested exchange leaves both cells of the model's chip grid holding their pieces' grid
        // values, as the holders write them; the checks of later pairs read them.
        if (exchange) {
            model.chips[x][y] = SlotForChip::GridValue(a);
            model.chips[tx][ty] = SlotForChip::GridValue(b);
        }
        if (!move.solution) return true;
        const bool simple = TypeOf(a) == ChipType::SimpleChip || TypeOf(b) == ChipType::SimpleChip;
        // A match worth 0 is dropped when a simple chip takes part, but still counts as a move
        // when neither piece is one.
        if (move.potencial == 0 && simple) return true;
        moves.push_back(move);
        return true;
    });
    return moves;
}

// Asks whether two neighbouring pieces can be mixed, without looking for matches. It reads the
// live slots instead of a scan grid and stops at the first pair found.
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
        // A blocked first cell is let through only when the piece beside it is a candy chip.
        if (first->GetBlock() && b != ChipType::CandyChip) return true;
        // A blocked second cell needs a candy chip in the first. Once the first piece is known to
        // be one, a simple chip or another candy chip beside it is enough; other kinds are left to
        // the pair lookup below.
        if (second->GetBlock() || a == ChipType::CandyChip) {
            if (a != ChipType::CandyChip) return true;
            if (b == ChipType::SimpleChip || b == ChipType::CandyChip) found = true;
        } else if (a == ChipType::SimpleChip && b == ChipType::CandyChip) {
            found = true;
        }
        if (BombMixEffect::ContainsPair(a, b)) found = true;
        // Returning false on a hit ends the walk early.
        return !found;
    });
    return found;
}

bool GameMain::IsExistCandyChipOrRainbowChip() const {
    const BoardManager* board = BoardManager::main.get();
    if (!board) return false;
    for (const auto& [key, ref] : board->slots) {
        const Slot* slot = ref.get();
        const Chip* chip = slot ? slot->GetChip() : nullptr;
        // A piece under a block does not count, and the first free one settles the answer.
        if (chip && !slot->GetBlock() &&
            (chip->chipType == ChipType::RainbowBomb || chip->chipType == ChipType::CandyChip))
            return true;
    }
    return false;
}

// ---- hints -----------------------------------------------------------------------------------

engine::Routine GameMain::ShowingHintRoutine() {
    // Holds the eventCount of the last hint, so one count gets at most one hint. At eventCount 4
    // the first idle spell sets this to 4; a second spell at the same count finds 4 < 4 false and
    // shows nothing.
    int hintOrder = 0;
    constexpr float delay = 7;
    float idleTime = 0;
    for (;;) {
        co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.5f);
        bool broken = false;
        while (idleTime < delay) {
            if (!CanIWait()) {
                // One busy frame discards the idle time gathered so far, and the count starts over
                // after the outer wait.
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
        // Reset even when no hint was due, otherwise the inner loop would be skipped and the check
        // repeated without a fresh idle spell.
        idleTime = 0;
    }
}

// Weighs a combination, which has no solution to take a potential from. A missing board or piece
// counts as 0.
std::pair<int, int> GameMain::PairPotentials(const Move& move) const {
    const BoardManager* board = BoardManager::main.get();
    const Chip* a = board ? ChipIn(*board, move.fromX, move.fromY) : nullptr;
    const Chip* b = board ? ChipIn(*board, move.toX, move.toY) : nullptr;
    return {a ? a->GetPotential() : 0, b ? b->GetPotential() : 0};
}

void GameMain::ShowHint() {
    engine::Debug::Log("ShowHint");
    BoardManager* board = BoardManager::main.get();
    if (!isPlaying || !board || !board->boardData || !MapData::main || IsMovingNextMap) return;
    const std::vector<Move> moves = FindMoves(false);
    // With no swap to offer, the first candy chip met in the slots is pointed out by itself.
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

    // The list is known to be non-empty here, which ChooseBestMove needs for its front element and
    // its random pick.
    ShowMove(ChooseBestMove(moves));
}

// Picks in falling order of preference: the tutorial swap, a move kept from before, a 5X1, the 3X3
// or 4X1 group, the heaviest move, then a random one. Later stages run only while bestMove is
// empty. The result refers to the stored bestMove, so it holds until that is reset or replaced.
const GameMain::Move& GameMain::ChooseBestMove(const std::vector<Move>& moves) {
    // A move kept from an earlier hint of the turn stands only while its swap is still one of the
    // moves: the board may have changed since without a turn (an unravelling yarn line), and a
    // swap it no longer takes would be offered again and again.
    if (bestMove && std::none_of(moves.begin(), moves.end(), [&](const Move& move) {
            return move.fromX == bestMove->fromX && move.fromY == bestMove->fromY && move.toX == bestMove->toX &&
                   move.toY == bestMove->toY;
        }))
        bestMove.reset();
    const BoardManager* board = BoardManager::main.get();
    if (board && board->boardData && board->enabledTutorialOutlineEffect) {
        const MapBoardData& model = *board->boardData;
        auto isCell = [](int x, int y, int cx, int cy) { return x == cx && y == cy; };
        for (const Move& move : moves) {
            if (!move.solution) continue;
            // The tutorial's two cells may be given in either order, while the finder lists a pair
            // in one direction, so both readings are compared. A hit replaces even a kept move.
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
        // The loop does not stop at a hit, so the last qualifying move in the finder's order wins.
        // The next stage works the same way.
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
        // Starting at 3 means a move must weigh at least 4 to be chosen here. Otherwise the
        // candidate is left unused and the random pick follows.
        int bestWeight = 3;
        const Move* candidate = &moves.front();
        for (const Move& move : moves) {
            int weight = 0;
            if (!move.solution) {
                const auto [first, second] = PairPotentials(move);
                // Potentials 5 and 5 give 25, which is raised to 100; 5 and 4 stay at 20, and a 0
                // on either side makes the weight 0. A matching move is weighed by its solution's
                // own potential, not by the move's sum.
                weight = first * second == 25 ? 100 : first * second;
                engine::Debug::Log(engine::Format("fromPotential / {0} / / {1}", first, second));
            } else {
                weight = move.solution->potential;
            }
            // Strictly greater, so the earlier of two equally heavy moves is kept.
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
        // Storing the random pick keeps later hints on the same swap while it remains possible.
        bestMove = moves[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(moves.size())))];
    }
    return *bestMove;
}

void GameMain::ShowMove(const Move& move) {
    // A combination has no line to show, so its two pieces are pointed out.
    if (!move.solution) {
        ShowHintLookAtMeEffect(move.fromX, move.fromY);
        ShowHintLookAtMeEffect(move.toX, move.toY);
        return;
    }
    const Solution& s = *move.solution;
    // With s.x 4, negH 2 and posH 1 this points at columns 2, 3 and 5. The centre is left out
    // because its piece is yet to be swapped in.
    if (s.h)
        for (int x = s.x - s.negH; x <= s.x + s.posH; ++x)
            if (x != s.x) ShowHintLookAtMeEffect(x, s.y);
    if (s.v)
        for (int y = s.y - s.negV; y <= s.y + s.posV; ++y)
            if (y != s.y) ShowHintLookAtMeEffect(s.x, y);
    // An end that is not the centre is pointed out here. When one end is the centre, the other
    // holds the piece to bring in, so the effect falls on the line and on that piece.
    if (move.fromX != s.x || move.fromY != s.y) ShowHintLookAtMeEffect(move.fromX, move.fromY);
    if (move.toX != s.x || move.toY != s.y) ShowHintLookAtMeEffect(move.toX, move.toY);
}

void GameMain::ShowHintLookAtMeEffect(int x, int y) {
    // Without a board or a piece in the cell nothing happens, so callers may pass cells of a line
    // unchecked. The two effects below behave alike.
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
