// The move finder tests its exchanges without touching the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/Transform.h"
#include "level/MapBoardData.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class MoveFinder : public testing_support::BoardFixture {};

// What a settled cell and its piece look like from outside.
struct CellState {
    const Chip* chip = nullptr;
    // Parent and child index together also catch a piece that was moved to another parent and put
    // back at a different place among its siblings.
    const engine::Transform* parent = nullptr;
    long childIndex = -1;
    engine::Vector3 localPosition;
    bool asleep = false;
    bool still = false;
    // The board data's own entry for the cell, kept apart from the piece and so able to change
    // without it.
    int gridValue = 0;
    // Pieces and parents are compared by address, so an equal-looking replacement counts as a
    // change.
    bool operator==(const CellState&) const = default;
};

TEST_F(MoveFinder, FindingMovesLeavesTheBoardAsItWas) {
    // Moving (0, 2) right makes a column of N1 at x = 1.
    BuildBoard(BoardRecord({"N1 N2 N1", "N2 N1 N3", "N3 N1 N2"}));
    ASSERT_TRUE(Settle());
    Step();
    auto state = [&] {
        std::vector<CellState> cells;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                const Chip* chip = ChipAt(x, y);
                const engine::Transform* parent = chip->transform()->parent();
                const auto& siblings = parent->children();
                cells.push_back({chip, parent,
                                 std::find(siblings.begin(), siblings.end(), chip->transform()) - siblings.begin(),
                                 chip->transform()->localPosition(), chip->updatesAsleep(),
                                 SlotAt(x, y)->slotGravity->still(), board().boardData->chips[x][y]});
            }
        return cells;
    };
    const std::vector<CellState> before = state();
    // The cells must start asleep and still; otherwise a search that wakes them would leave the
    // same state and go unnoticed.
    for (const CellState& cell : before) ASSERT_TRUE(cell.asleep && cell.still);
    const auto moves = game().FindMoves(false);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front().fromX, 0);
    EXPECT_EQ(moves.front().fromY, 2);
    EXPECT_EQ(moves.front().toX, 1);
    // Compares all nine cells, in the same column order, with the state taken before the search.
    EXPECT_EQ(state(), before);
    // A second search must give the same list, which it could not if the first had left an
    // exchange in place.
    EXPECT_EQ(game().FindMoves(false), moves);
}

}  // namespace
