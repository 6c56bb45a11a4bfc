/*
 * Takes a snapshot of the board for match scans and keeps two program-wide counters beside it.
 * Fill stores a countable piece and a packed number per cell, ReadsAs compares those numbers, and
 * PiecesVersion tells a caller whether a settled board needs reading again.
 */
#include "board/MatchRunGrid.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "level/MapBoardData.h"
#include "pieces/Chip.h"

namespace {
std::uint64_t piecesVersion = 0;
std::uint64_t reads = 0;
}  // namespace

std::uint64_t MatchRunGrid::PiecesVersion() {
    return piecesVersion;
}

void MatchRunGrid::PiecesChanged() {
    ++piecesVersion;
}

std::uint64_t MatchRunGrid::Reads() {
    return reads;
}

const Chip* MatchRunGrid::RunPiece(const BoardManager& board, int x, int y) {
    const Slot* cell = board.GetSlot(x, y);
    const Chip* piece = cell && cell->canBeCrush ? cell->GetChip() : nullptr;
    return piece && piece->IsMatchable() ? piece : nullptr;
}

void MatchRunGrid::Fill() {
    ++reads;
    // Cleared first, so that empty cells, and a fill without a board, read as null and 0.
    pieces_.fill(nullptr);
    read_.fill(0);
    width_ = height_ = 0;
    const BoardManager* board = BoardManager::main.get();
    if (!board || !board->boardData) return;
    width_ = board->boardData->width;
    height_ = board->boardData->height;
    for (int x = 0; x < kBoardSize; ++x)
        for (int y = 0; y < kBoardSize; ++y) {
            const auto i = static_cast<std::size_t>(x * kBoardSize + y);
            const Slot* cell = board->GetSlot(x, y);
            const Chip* own = cell ? cell->GetChip() : nullptr;
            if (!own) continue;
            // As RunPiece reads it; a crushable cell's piece is matchable exactly when it counts.
            const bool matchable = own->IsMatchable();
            const Chip* run = pieces_[i] = cell->canBeCrush && matchable ? own : nullptr;
            const bool canMatch = matchable && !own->isMuteki;
            // Colour 3 with potential 1 that counts and can match gives 1 + 2 + (5 << 2) + (1 <<
            // 10) = 1047. The + 2 keeps ids from -2 up non-negative.
            read_[i] = (run ? 1 : 0) | (canMatch ? 2 : 0) | ((own->id + 2) << 2) | (own->GetPotential() << 10);
        }
}
