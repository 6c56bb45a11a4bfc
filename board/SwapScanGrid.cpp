/*
 * Finds the match a swap would make without moving any piece. Fill copies the board into a flat
 * array and must run again once the board has changed, since the scans work from that copy. Both
 * scans end in ScanWith, which counts equal colours in four directions and leaves the verdict to
 * SlotForChip::MatchOf.
 */
#include "board/SwapScanGrid.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "level/MapBoardData.h"
#include "pieces/Chip.h"

void SwapScanGrid::Fill(const BoardManager& board) {
    // The reset leaves colour -1 in the border and in absent cells, which is what ends a run
    // there.
    cells_.fill(Cell{});
    const int width = board.boardData ? board.boardData->width : 0;
    const int height = board.boardData ? board.boardData->height : 0;
    const GameMain* game = GameMain::main.get();
    settled_ = game && game->gravity == 0;
    for (int x = 0; x < kBoardSize; ++x)
        for (int y = 0; y < kBoardSize; ++y) {
            Cell& cell = cells_[static_cast<std::size_t>(Index(x, y))];
            const Slot* slot = board.GetSlot(x, y);
            if (!slot) continue;
            cell.canBeCrush = slot->canBeCrush;
            cell.onBoard = x < width && y < height;
            cell.holder = slot->slotForChip.get();
            if (!cell.holder) continue;
            cell.holderCell = cell.holder->slot.get();
            cell.chip = cell.holder->GetChip();
            if (!cell.chip) continue;
            cell.matchable = cell.chip->IsMatchable();
            // An invulnerable piece makes no match at its own cell, yet its run is still set
            // below, so it counts for its neighbours.
            cell.canMatch = cell.matchable && !cell.chip->isMuteki;
            if (cell.matchable) cell.run = RunOf(cell, *cell.chip);
        }
}

bool SwapScanGrid::MatchableIn(const Cell& from, const Cell& to) const {
    // While pieces may fall the answer depends on the target holder, so the piece is asked; from
    // must then hold one.
    return settled_ ? from.matchable : from.chip->IsMatchableIn(to.holder);
}

SwapScanGrid::RunPiece SwapScanGrid::RunOf(const Cell& cell, const Chip& piece) {
    if (!cell.canBeCrush || !cell.onBoard) return {};
    return {piece.id, piece.GetPotential()};
}

std::optional<GameMain::Solution> SwapScanGrid::Scan(int x, int y, bool cpuAI) const {
    const Cell& cell = At(x, y);
    if (!cell.canMatch || !cell.holderCell) return std::nullopt;
    return ScanWith(*cell.holderCell, *cell.chip, -1, {}, cpuAI);
}

std::optional<GameMain::Solution> SwapScanGrid::ScanExchanged(int x, int y, int nx, int ny, bool cpuAI) const {
    const Cell& cell = At(x, y);
    const Cell& near = At(nx, ny);
    if (!cell.chip || !near.chip || !cell.holderCell) return std::nullopt;
    // The neighbour's piece stands in this holder, this cell's piece in the neighbour's.
    const Chip& own = *near.chip;
    if (!MatchableIn(near, cell) || own.isMuteki) return std::nullopt;
    // The neighbour's cell now counts this cell's piece, under the neighbour's own canBeCrush and
    // onBoard; a piece not matchable there breaks the run.
    const RunPiece swappedRun = MatchableIn(cell, near) ? RunOf(near, *cell.chip) : RunPiece{};
    return ScanWith(*cell.holderCell, own, Index(nx, ny), swappedRun, cpuAI);
}

std::optional<GameMain::Solution> SwapScanGrid::ScanWith(const Slot& cell, const Chip& own, int swapped,
                                                         RunPiece swappedRun, bool cpuAI) const {
    const int color = own.id;
    const int from = Index(cell.x, cell.y);
    // Counts outward and leaves out the piece itself: with equal colours at x = 1, 2 and 4 around
    // x = 3, posH is 1 and negH is 2. The loop has no bound but the border, so color must not be
    // -1.
    auto count = [&](int step, int& potential) {
        int n = 0;
        for (int i = from + step;; i += step) {
            const RunPiece& run = i == swapped ? swappedRun : cells_[static_cast<std::size_t>(i)].run;
            if (run.color != color) return n;
            ++n;
            potential += run.potential;
        }
    };
    SlotForChip::Runs runs;
    runs.posH = count(kStride, runs.potentialH);
    runs.negH = count(-kStride, runs.potentialH);
    runs.posV = count(1, runs.potentialV);
    runs.negV = count(-1, runs.potentialV);
    return SlotForChip::MatchOf(cell, color, own.GetPotential(), runs, cpuAI);
}
