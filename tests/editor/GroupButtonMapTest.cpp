// Where moving and rotating group buttons can be pressed, and what a press places or removes.
#include <gtest/gtest.h>

#include "editor/GroupButtonMap.h"
#include "level/MapBoardData.h"

namespace {
using oxbrite::gt::maptool::GroupButtonMap;

TEST(GroupButtonMapTest, MovingButtonsFitTheGroupAndItsMovedPlaceOnTheBoard) {
    MapBoardData board;
    const GroupButtonMap::Moving rightTwo{MovingDirection::Right, 2, 2, 2};
    auto pressable = GroupButtonMap::MovingPressable(board, rightTwo);
    EXPECT_FALSE(pressable[7][4]);  // moved two right it would leave the board
    EXPECT_TRUE(pressable[5][4]);
    for (int x = 0; x < kBoardSize; ++x) EXPECT_FALSE(pressable[x][0]) << x;  // it would reach below the board

    // A 2 x 2 group at (3, 5) takes its cells from other groups and stays pressable itself.
    ASSERT_TRUE(GroupButtonMap::PressMoving(board, 3, 5, rightTwo));
    ASSERT_EQ(board.listMovingSlot.size(), 1u);
    pressable = GroupButtonMap::MovingPressable(board, rightTwo);
    EXPECT_TRUE(pressable[3][5]);
    for (auto [x, y] : {std::pair{4, 5}, {3, 4}, {4, 4}}) EXPECT_FALSE(pressable[x][y]) << x << "," << y;
    // A group that would overlap it is not placed; a press on the group removes it.
    EXPECT_FALSE(GroupButtonMap::PressMoving(board, 2, 5, rightTwo));
    EXPECT_EQ(board.listMovingSlot.size(), 1u);
    EXPECT_TRUE(GroupButtonMap::PressMoving(board, 3, 5, rightTwo));
    EXPECT_TRUE(board.listMovingSlot.empty());
}

TEST(GroupButtonMapTest, RotatingSizesTwoAndThreeUseGridPointsAndCellsRespectively) {
    MapBoardData board;
    struct Case {
        int size;
        bool cells, grid;
    };
    for (const Case c : {Case{2, false, true}, Case{3, true, false}}) {
        const auto pressable = GroupButtonMap::RotationPressable(board, c.size);
        bool anyCell = false, anyGrid = false;
        for (int x = 1; x <= 7; ++x)
            for (int y = 1; y <= 7; ++y) anyCell = anyCell || pressable.cells[x][y];
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) anyGrid = anyGrid || pressable.grid[x][y];
        EXPECT_EQ(anyCell, c.cells) << c.size;
        EXPECT_EQ(anyGrid, c.grid) << c.size;
    }
    // Size 2 fits at every inner grid point (its cells gx - 1..gx by gy - 1..gy); size 4 not at the edge.
    EXPECT_TRUE(GroupButtonMap::RotationPressable(board, 2).grid[8][8]);
    EXPECT_FALSE(GroupButtonMap::RotationPressable(board, 4).grid[1][4]);
    EXPECT_TRUE(GroupButtonMap::RotationPressable(board, 4).grid[2][4]);
    // A placed 3 x 3 turn around cell (4, 4) takes the cells and points around it.
    ASSERT_TRUE(GroupButtonMap::PressRotation(board, false, 4, 4, {3, true}));
    auto pressable = GroupButtonMap::RotationPressable(board, 3);
    EXPECT_TRUE(pressable.cells[4][4]);
    EXPECT_FALSE(pressable.cells[5][5]);
    EXPECT_FALSE(pressable.cells[6][4]);  // would share column 5
    EXPECT_TRUE(pressable.cells[7][4]);
    EXPECT_FALSE(GroupButtonMap::RotationPressable(board, 2).grid[5][5]);
    EXPECT_FALSE(GroupButtonMap::PressRotation(board, true, 5, 5, {2, false}));
    EXPECT_EQ(board.listRotationSlot.size(), 1u);
    EXPECT_TRUE(GroupButtonMap::PressRotation(board, false, 4, 4, {3, true}));
    EXPECT_TRUE(board.listRotationSlot.empty());
}

}  // namespace
