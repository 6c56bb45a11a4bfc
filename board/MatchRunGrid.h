#pragma once
// What a board-wide match scan reads of every cell, read once: the piece a run through the cell
// can count (the matchable piece of a crushable cell, else null), and by cell what the scan reads
// of it (whether it counts in runs, whether its own piece can match, colour and potential), so
// that two grids that read the same give the same matches.
#include <array>
#include <cstdint>

#include "level/BoardGrid.h"

class BoardManager;
class Chip;

class MatchRunGrid {
public:
    // Reads the current board.
    void Fill();
    bool ReadsAs(const MatchRunGrid& other) const {
        return width_ == other.width_ && height_ == other.height_ && read_ == other.read_;
    }
    const Chip* PieceAt(int x, int y) const { return pieces_[static_cast<std::size_t>(x * kBoardSize + y)]; }

    // The piece a run through cell (x, y) of the board counts, read from the board itself.
    static const Chip* RunPiece(const BoardManager& board, int x, int y);

    // Moves with every change of what Fill reads of a settled board (no piece falling): a cell's
    // piece or crushability, and a piece's colour, destruction, bomb combination, movability,
    // invulnerability or pool state. The cells of the board themselves move Slot::RoadVersion.
    // Writes of these call PiecesChanged().
    static std::uint64_t PiecesVersion();
    static void PiecesChanged();
    // How many grids were read (Fill calls) so far.
    static std::uint64_t Reads();

private:
    std::array<const Chip*, kBoardSize * kBoardSize> pieces_{};
    std::array<int, kBoardSize * kBoardSize> read_{};
    int width_ = 0;
    int height_ = 0;
};
