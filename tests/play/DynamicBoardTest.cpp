// The after-turn board movers: rail loops, moving parts and rotating parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGenerator.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;
using Move = GameMain::FromToCoordinate;

// Drives single mover coroutines of the play controller on a small board, without a whole turn
// around them, and reduces paths to their source cells so that order can be compared.
class DynamicBoard : public testing_support::BoardFixture {
protected:
    // Runs one mover routine of the play controller to its end.
    void RunToEnd(engine::Routine routine) {
        const engine::RoutineHandle handle = game().StartRoutine(std::move(routine));
        // A fatal assertion in a helper leaves the helper alone, so after a routine that overruns
        // the limit the test body still carries on.
        ASSERT_TRUE(RunUntil([&] { return !game().IsRoutineRunning(handle); }, 600));
    }
    static std::vector<std::pair<int, int>> From(const std::vector<Move>& path) {
        std::vector<std::pair<int, int>> cells;
        for (const Move& m : path) cells.emplace_back(m.FromX, m.FromY);
        return cells;
    }
};

TEST_F(DynamicBoard, AMovingPartListsItsLeadingEdgeFirst) {
    BuildBoard(BoardRecord({"R"}));
    // The part goes from (1, 5) to (3, 5) and is 2 by 2, with its upper left cell as anchor, so it
    // covers x 1 to 2 and y 4 to 5. Column 2 leads and shifts by 2, from 2 to 4. The order matters
    // once a shift is shorter than the part: a cell must be left before the next one enters it.
    MapDataMovingSlot right(1, 5, 3, 5, 2, 2);
    using Cells = std::vector<std::pair<int, int>>;
    EXPECT_EQ(From(game().GetMovingPathEachSlot(right)), (Cells{{2, 5}, {2, 4}, {1, 5}, {1, 4}}));
    EXPECT_EQ(game().GetMovingPathEachSlot(right)[0].ToX, 4);
    MapDataMovingSlot down(1, 5, 1, 3, 1, 2);
    EXPECT_EQ(From(game().GetMovingPathEachSlot(down)), (Cells{{1, 4}, {1, 5}}));
    EXPECT_EQ(game().GetMovingPathEachSlot(down)[0].ToY, 2);
    // Back from the target after a move.
    right.MoveEndGamePlay();
    EXPECT_EQ(From(game().GetMovingPathEachSlot(right)), (Cells{{3, 5}, {3, 4}, {4, 5}, {4, 4}}));
    EXPECT_EQ(game().GetMovingPathEachSlot(right)[0].ToX, 1);
    EXPECT_TRUE(game().GetMovingPathEachSlot(MapDataMovingSlot(1, 5, 3, 5, 0, 2)).empty());
}

TEST_F(DynamicBoard, AMovedPartTurnsBackAndItsGeneratorTravelsUnlessTheTargetHasAList) {
    PacketGameMapData record = BoardRecord({"N1:G N2:G 0 0 N3"});
    // Start (0, 0), target (2, 0), two cells wide and one high: both slots shift by two.
    record.moving = "0020:21";
    BuildBoard(record);
    Slot* first = SlotAt(0, 0);
    Slot* second = SlotAt(1, 0);
    // The far cell already has a drop list of its own.
    board().dicGeneratorDrop[BoardPosition(3, 0)] = MapDataGeneratorDrop();
    RunToEnd(game().DoMoveBoard(true));
    EXPECT_EQ(SlotAt(2, 0), first);
    EXPECT_EQ(SlotAt(3, 0), second);
    EXPECT_EQ(SlotAt(0, 0), nullptr);
    EXPECT_EQ(SlotAt(3, 0)->Item(Side::Right), SlotAt(4, 0));
    // The list at (0, 0) travels to (2, 0), which had none. The one at (1, 0) stays behind because
    // (3, 0) keeps its own.
    EXPECT_TRUE(board().dicGeneratorDrop.count(BoardPosition(2, 0)));
    EXPECT_FALSE(board().dicGeneratorDrop.count(BoardPosition(0, 0)));
    EXPECT_TRUE(board().dicGeneratorDrop.count(BoardPosition(1, 0)));
    const MapDataMovingSlot& part = board().boardData->listMovingSlot[0];
    EXPECT_TRUE(part.isMoveReverse());
    EXPECT_FALSE(part.listEffects.empty());
    EXPECT_TRUE(log->Contains("DoMoveBoard"));

    // Untriggered, it stays; triggered, it goes back.
    RunToEnd(game().DoMoveBoard(false));
    EXPECT_EQ(SlotAt(2, 0), first);
    // The trigger takes the cell where the part stands now, not the start cell it left.
    board().boardData->listMovingSlot[0].CheckTriggerCrushSlot(2, 0);
    RunToEnd(game().DoMoveBoard(false));
    EXPECT_EQ(SlotAt(0, 0), first);
}

TEST_F(DynamicBoard, APartThatOverlapsAnEarlierOneIsLeftOut) {
    PacketGameMapData record = BoardRecord({"R R R", "R R R", "R R R"});
    // The first part uses (0, 2) and (1, 2); the second would start on (1, 2), so the earlier
    // entry wins. The square of three about (1, 1) covers x and y from 0 to 2 and clashes too,
    // while the one about (7, 7) touches no other part.
    record.moving = "0212:11,1232:11";
    record.rotation = "11:3C,77:3R";
    BuildBoard(record);
    ASSERT_EQ(board().boardData->listMovingSlot.size(), 1u);
    EXPECT_EQ(board().boardData->listMovingSlot[0].startX, 0);
    ASSERT_EQ(board().boardData->listRotationSlot.size(), 1u);
    EXPECT_EQ(board().boardData->listRotationSlot[0].centerX, 7);
    EXPECT_TRUE(log->Contains("(1,2) moving part overlaps another part, left out"));
    EXPECT_TRUE(log->Contains("(1,1) rotating part overlaps another part, left out"));
}

TEST_F(DynamicBoard, NothingMovesOnceTheLevelHasItsResult) {
    PacketGameMapData record = BoardRecord({"N1 0"});
    record.moving = "0010:11";
    record.rotation = "66:3C";
    BuildBoard(record);
    Slot* slot = SlotAt(0, 0);
    // The movers are called with true, which otherwise moves the part, so the result flag alone
    // has to hold it. Both routines must still come to an end.
    game().isGameResult = true;
    RunToEnd(game().DoMoveBoard(true));
    RunToEnd(game().DoRotationBoard(true));
    EXPECT_EQ(SlotAt(0, 0), slot);
    EXPECT_EQ(slot->x, 0);
}

TEST_F(DynamicBoard, ASquareOfThreeTurnsAboutItsCentreAndGeneratorsStayWithTheirCells) {
    PacketGameMapData record = BoardRecord({"N1:G N2 N3", "N4 N1 N2", "N3 N4 N1"});
    record.rotation = "11:3C";
    BuildBoard(record);
    Slot* lowerLeft = SlotAt(0, 0);
    Slot* upperLeft = SlotAt(0, 2);
    ASSERT_TRUE(upperLeft->generator);
    RunToEnd(game().DoRotationBoard(true));
    // The position and rotation checks need the animations finished, so the busy counter is
    // awaited after the routine itself.
    RunUntil([&] { return game().animate == 0; });
    // Clockwise: the lower left goes to the upper left, the upper left to the upper right.
    EXPECT_EQ(SlotAt(0, 2), lowerLeft);
    EXPECT_EQ(SlotAt(2, 2), upperLeft);
    EXPECT_EQ(lowerLeft->y, 2);
    EXPECT_LT(engine::Vector3::Distance(lowerLeft->transform()->position(), board().GetSlotPosition(0, 2)), 0.01f);
    EXPECT_FLOAT_EQ(lowerLeft->transform()->localRotationZ(), 0);
    EXPECT_EQ(board().boardData->chips[0][2], 2);  // the colour of the lower left came along
    EXPECT_TRUE(lowerLeft->generator);
    ASSERT_NE(lowerLeft->GetComponent<SlotGenerator>(), nullptr);
    // The generator belongs to cell (0, 2): the slot arriving there gets a working one, while the
    // slot that left keeps its component switched off.
    EXPECT_TRUE(lowerLeft->GetComponent<SlotGenerator>()->enabled());
    EXPECT_FALSE(upperLeft->generator);
    EXPECT_FALSE(upperLeft->GetComponent<SlotGenerator>()->enabled());
    EXPECT_TRUE(game().isPlaying);
}

TEST_F(DynamicBoard, ASquareOfTwoTurnsAboutTheCornerBetweenItsCells) {
    PacketGameMapData record = BoardRecord({"N1 N2", "N3 N4"});
    // An even square has no middle cell. The centre (1, 1) names the upper right of the four
    // cells, and the pivot is the corner at its lower left.
    record.rotation = "11:2R";
    BuildBoard(record);
    Slot* cells[2][2] = {{SlotAt(0, 0), SlotAt(0, 1)}, {SlotAt(1, 0), SlotAt(1, 1)}};
    RunToEnd(game().DoRotationBoard(true));
    RunUntil([&] { return game().animate == 0; });
    // Anticlockwise: (u, v) goes to (1 - v, u).
    EXPECT_EQ(SlotAt(1, 0), cells[0][0]);
    EXPECT_EQ(SlotAt(1, 1), cells[1][0]);
    EXPECT_EQ(SlotAt(0, 1), cells[1][1]);
    EXPECT_EQ(SlotAt(0, 0), cells[0][1]);
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_LT(engine::Vector3::Distance(SlotAt(x, y)->transform()->position(), board().GetSlotPosition(x, y)),
                      0.01f)
                << x << "," << y;
}

TEST_F(DynamicBoard, ARailStepPassesPiecesAndFallFlagsOneCellOn) {
    // The two digits after RAIL are the x and y of the next cell, so the upper left piece goes to
    // (0, 0) and the lower left one to (1, 0). Colours lists the upper row first and counts from
    // 0: N4 N3 over N1 N2 reads 32/01.
    BuildBoard(BoardRecord({"N4:RAIL00 N3:RAIL01", "N1:RAIL10 N2:RAIL11"}));
    ASSERT_EQ(Colours(0, 0, 1, 1), "32/01");
    SlotAt(0, 0)->gravity = false;
    RunToEnd(game().DoMoveRailBoard());
    EXPECT_EQ(Colours(0, 0, 1, 1), "21/30");
    EXPECT_FALSE(SlotAt(1, 0)->gravity);
    EXPECT_TRUE(SlotAt(0, 0)->gravity);
    EXPECT_LT(engine::Vector3::Distance(ChipAt(1, 0)->transform()->position(), SlotAt(1, 0)->transform()->position()),
              0.5f);
    EXPECT_TRUE(game().isPlaying);
    EXPECT_FALSE(game().isLockDrop);
}

TEST_F(DynamicBoard, APieceThroughAPortalSlidesInFromTheArrivingCellsEntryPoint) {
    // The upper row runs leftwards and turns down from (0, 1) to (0, 0). The next cell from there
    // is (8, 0), eight columns away, which makes that step the portal; (8, 0) leads up to (8, 1)
    // and closes the loop.
    std::string top = "N2:RAIL00";
    for (int x = 1; x < 9; ++x) top += " N" + std::to_string(2 + x % 2) + ":RAIL" + std::to_string(x - 1) + "1";
    // The arriving cell's picture 2: pieces come in from its right.
    BuildBoard(BoardRecord({top, "N1:RAIL80 0 0 0 0 0 0 0 N4:RAIL8102"}));
    Chip* rider = ChipAt(0, 0);
    game().StartRoutine(game().DoMoveRailBoard());
    // Stops in the middle of the step, while the drop lock is on: the board already lists the
    // rider at (8, 0), but its picture is still over 50 units to the right.
    ASSERT_TRUE(RunUntil([&] { return game().isLockDrop; }));
    EXPECT_EQ(ChipAt(8, 0), rider);
    EXPECT_GT(rider->transform()->position().x, board().GetSlotPosition(8, 0).x + 50);
    ASSERT_TRUE(RunUntil([&] { return !game().isLockDrop; }));
    EXPECT_LT(engine::Vector3::Distance(rider->transform()->position(), SlotAt(8, 0)->transform()->position()), 0.5f);
}

}  // namespace
