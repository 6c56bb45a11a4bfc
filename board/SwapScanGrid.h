#pragma once
// What the move finder reads of every cell, read once, so that the exchange of two neighbouring
// pieces is tested on this grid instead of on the board: each cell's holder and piece, whether the
// piece can match where it stands, and the piece a run through the cell counts. A scan finds what
// the cell's own match scan (SlotForChip::MatchAnaliz) finds on the board as it stands, or with
// the pieces of two neighbouring cells exchanged between their holders.
#include <array>
#include <cstddef>
#include <optional>

#include "level/BoardGrid.h"
#include "play/GameMain.h"

class BoardManager;
class Chip;
class Slot;
class SlotForChip;

class SwapScanGrid {
public:
    // Reads the board.
    void Fill(const BoardManager& board);
    // The piece in the holder of cell (x, y), or null.
    Chip* ChipAt(int x, int y) const { return At(x, y).chip; }
    // The match at cell (x, y) as the board stands, or none.
    std::optional<GameMain::Solution> Scan(int x, int y, bool cpuAI) const;
    // The match at cell (x, y) with its piece and that of the neighbouring cell (nx, ny) exchanged
    // (both cells hold a piece), or none.
    std::optional<GameMain::Solution> ScanExchanged(int x, int y, int nx, int ny, bool cpuAI) const;

private:
    // The piece a run through a cell counts: its colour (-1 for none) and potential.
    struct RunPiece {
        int color = -1;
        int potential = 0;
    };
    struct Cell {
        Chip* chip = nullptr;
        const SlotForChip* holder = nullptr;
        const Slot* holderCell = nullptr;
        bool canBeCrush = false;
        // Within the board's width and height: runs reach it.
        bool onBoard = false;
        // The piece is matchable where it stands; and not invulnerable too.
        bool matchable = false;
        bool canMatch = false;
        RunPiece run;
    };

    // The cells with a border of empty ones around them, so that a run ends at the edge by itself.
    static constexpr int kStride = kBoardSize + 2;
    static constexpr int Index(int x, int y) { return (x + 1) * kStride + y + 1; }
    const Cell& At(int x, int y) const { return cells_[static_cast<std::size_t>(Index(x, y))]; }
    // Whether the piece of cell from would be matchable in the holder of cell to.
    bool MatchableIn(const Cell& from, const Cell& to) const;
    // The run piece of the cell's holder if it held piece.
    static RunPiece RunOf(const Cell& cell, const Chip& piece);
    // The match at cell of own (matchable there), with the cell of index swapped counting swappedRun.
    std::optional<GameMain::Solution> ScanWith(const Slot& cell, const Chip& own, int swapped, RunPiece swappedRun,
                                               bool cpuAI) const;

    std::array<Cell, kStride * kStride> cells_{};
    // No piece is falling: whether a piece is matchable does not depend on its holder.
    bool settled_ = false;
};
