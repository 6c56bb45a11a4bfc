// Whole records written and read back: what survives, and exactly the losses the format has.
#include <gtest/gtest.h>

#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "tests/level/LevelTestSupport.h"

using namespace level_test;

namespace {

using RecordLosses = LevelFixture;

// Writes the board into a record and parses that record into a new board, so the result holds just
// what the text carried. The goal is passed in because the bring-down marks of a cell are written
// for some goals and left out for others.
MapBoardData ReadBack(const MapBoardData& board, GoalTarget goal) {
    return MapBoardData(PacketGameMapData(1, 1, goal, board));
}

TEST_F(RecordLosses, AWholeBoardSurvivesAWriteAndARead) {
    // Keys are (x, y). The cells with G and GS are the ones that the drop text below gives lists
    // for: (3, 8) for the plain list and (5, 8) for the special one.
    std::map<std::pair<int, int>, std::string> cells{
        {{0, 0}, "0"},        {{1, 0}, "E:O1"}, {{2, 2}, "O13.2:1"},  {{4, 4}, "N3V:DL:RAIL4502:SAFE"},
        {{4, 5}, "R:RAIL46"}, {{3, 8}, "R:G"},  {{5, 8}, "R:GS:BDS"}, {{6, 0}, "R:BDE:TN4"},
        {{8, 8}, "0:WH"}};
    PacketGameMapData record = BoardRecord(3, 2, BoardText(cells));
    record.road = "-1-1:-1-1";
    // The first item is a plain list for cell (3, 8): seven places, where 0 stands for a random
    // piece. The item after GS| is a special list for (5, 8), and each of its entries is a piece
    // code and its weight, so N1-30 is N1 with weight 30.
    record.drop = "38=N1:0:N2B:0:0:0:0,GS|58=N1-30:N0W-2";
    record.drop_block_prob = "30,30,30,10,0,0";
    record.moving = "1234:21";
    record.rotation = "66:2C";
    record.map_param = "Tutorial:4,4,4,5";

    const MapBoardData board(record);
    // The goal has to be a bring-down one here, or the BDS and BDE parts of (5, 8) and (6, 0)
    // would be missing from the written text and the comparison would fail.
    const PacketGameMapData written(3, 2, GoalTarget::BringDown, board);
    // An absent cell keeps none of its later parts (here the wall of the last cell).
    cells[{8, 8}] = "0";
    EXPECT_EQ(written.board_data, BoardText(cells));
    EXPECT_EQ(written.drop, record.drop);
    EXPECT_EQ(written.drop_block_prob, record.drop_block_prob);
    EXPECT_EQ(written.moving, record.moving);
    EXPECT_EQ(written.rotation, record.rotation);
    EXPECT_EQ(written.map_param, record.map_param);
    EXPECT_EQ(written.road, record.road);
    EXPECT_EQ(written.gid, 3);
    EXPECT_EQ(written.mid, 2);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0) << log->Dump();
}

// Two kinds of loss show here. Tunnel and ribbon keep their leading digits, so 12 comes back as 1
// and 123 as 12. Rock candy, knot and button values that do not fit come back as 0.
TEST_F(RecordLosses, FixedWidthFieldsLoseWhatDoesNotFit) {
    MapBoardData board;
    board.rockCandyTile[0][0] = 3;
    board.tunnel[1][0] = 12;
    board.ribbon[2][0] = 123;
    board.knot[3][0] = 12;
    // The knot is written as a sub-field of the ribbon, so this cell needs a ribbon for its knot
    // to have a place. The ribbon of 4 still comes back when the two-digit knot behind it is lost.
    board.ribbon[3][0] = 4;
    board.clothButton[4][0] = 11;
    board.yarn[4][0] = true;
    const MapBoardData back = ReadBack(board, GoalTarget::Score);
    EXPECT_EQ(back.rockCandyTile[0][0], 0);
    EXPECT_EQ(back.tunnel[1][0], 1);
    EXPECT_EQ(back.ribbon[2][0], 12);
    EXPECT_EQ(back.ribbon[3][0], 4);
    EXPECT_EQ(back.knot[3][0], 0);
    EXPECT_TRUE(back.yarn[4][0]);
    EXPECT_EQ(back.clothButton[4][0], 0);
}

TEST_F(RecordLosses, PastryParametersAndSlimeChildrenAreNotWritten) {
    const MapBoardData board(BoardRecord(1, 1, BoardText({{{0, 0}, "O6.3.4"}, {{1, 0}, "N2"}})));
    EXPECT_EQ(board.blocks[0][0], IBlockType::PastryBag);
    EXPECT_EQ(board.param1[0][0], 3);
    EXPECT_EQ(board.param2[0][0], 4);
    // Reading took both numbers from O6.3.4, but the writer gives the bare code, so a bag that is
    // saved and loaded again no longer has its 3 and 4.
    EXPECT_EQ(board.GetSlotInfoJsonFormat(0, 0, GoalTarget::Score), "O6");

    MapBoardData slime = board;
    // A slime child has no code of its own, so the cell is written as the piece beneath it and the
    // child is gone after a save.
    slime.blocks[1][0] = IBlockType::GreenSlimeChild;
    EXPECT_EQ(slime.GetSlotInfoJsonFormat(1, 0, GoalTarget::Score), "N2");
}

TEST_F(RecordLosses, BringDownMarksNeedABringDownGoalAndAnEntryWins) {
    MapBoardData board;
    // Cell (0, 8) carries both marks. The entry mark is written and the goal mark is not, so after
    // a read the cell is an entry and no longer a goal.
    board.bringDownGenerator[0][8] = true;
    board.bringDownGoal[0][8] = true;
    board.bringDownGoal[4][0] = true;
    EXPECT_EQ(board.GetSlotInfoJsonFormat(0, 8, GoalTarget::BringDown), "R:BDS");
    EXPECT_EQ(board.GetSlotInfoJsonFormat(4, 0, GoalTarget::CollectCracker), "R:BDE");
    EXPECT_EQ(board.GetSlotInfoJsonFormat(4, 0, GoalTarget::Score), "R");
    const MapBoardData back = ReadBack(board, GoalTarget::BringDown);
    EXPECT_TRUE(back.bringDownGenerator[0][8]);
    EXPECT_FALSE(back.bringDownGoal[0][8]);
}

TEST_F(RecordLosses, ACellWithBothDropListsKeepsOnlyTheSpecialOne) {
    MapBoardData board;
    board.SetGeneratorDropBlock(BoardPosition(2, 8), 0, "N3");
    board.SetGeneratorSpecialDropBlock(BoardPosition(2, 8), 0, "N1", 40);
    EXPECT_EQ(board.GetSlotInfoJsonFormat(2, 8, GoalTarget::Score), "R:GS");
    const PacketGameMapData written(1, 1, GoalTarget::Score, board);
    // Both lists of the cell are in the drop text, but the cell itself was written as R:GS without
    // a G part. The read below brings back just the list that the cell mark names.
    EXPECT_EQ(written.drop, "28=N3:0:0:0:0:0:0,GS|28=N1-40");
    const MapBoardData back(written);
    EXPECT_TRUE(back.dicGeneratorDropBlock.empty());
    ASSERT_TRUE(back.dicGeneratorSpecialDropBlock.contains(BoardPosition(2, 8)));
    EXPECT_EQ(back.dicGeneratorSpecialDropBlock.at(BoardPosition(2, 8)).dropBlocks[0].prob, 40);
}

TEST_F(RecordLosses, DropListsAreWrittenWhenTheyCarrySomething) {
    MapBoardData board;
    board.AddGeneratorDropList(BoardPosition(0, 8));         // all random: not written
    board.AddGeneratorSpecialDropList(BoardPosition(1, 8));  // no weighted row: an empty item
    // The text 38=N0W-5 holds no row number, and yet the read at the end finds the piece in row 24
    // again. The row therefore follows from the piece code, and a row filled with another piece
    // would not come back in its place.
    board.SetGeneratorSpecialDropBlock(BoardPosition(3, 8), 24, "N0W", 5);
    // The special lists are written even with no plain list, with no "," in front.
    EXPECT_EQ(PacketGameMapData(1, 1, GoalTarget::Score, board).drop, ",GS|38=N0W-5");
    // One set place out of seven is enough to write the whole list. The double comma in the result
    // is the separator between the two kinds of list followed by the empty item of (1, 8) and its
    // own comma.
    board.SetGeneratorDropBlock(BoardPosition(0, 8), 6, "N2H");
    EXPECT_EQ(PacketGameMapData(1, 1, GoalTarget::Score, board).drop, "08=0:0:0:0:0:0:N2H,,GS|38=N0W-5");

    MapBoardData plainOnly;
    plainOnly.SetGeneratorDropBlock(BoardPosition(5, 8), 0, "N4");
    EXPECT_EQ(PacketGameMapData(1, 1, GoalTarget::Score, plainOnly).drop, "58=N4:0:0:0:0:0:0");

    const MapBoardData back(PacketGameMapData(1, 1, GoalTarget::Score, board));
    EXPECT_EQ(back.dicGeneratorDropBlock.at(BoardPosition(0, 8)).dropBlocks[6].chipType, ChipType::HBomb);
    EXPECT_EQ(back.dicGeneratorSpecialDropBlock.at(BoardPosition(3, 8)).dropBlocks[24].chipType, ChipType::RainbowBomb);
    // Cell (1, 8) is counted although the drop text says nothing about it, because the GS mark in
    // its cell text is enough to make a list.
    EXPECT_EQ(back.dicGeneratorSpecialDropBlock.size(), 2u);
}

TEST_F(RecordLosses, AnUnsetGateSurvivesAndTwoDigitsSetIt) {
    MapBoardData board(BoardRecord(1, 1, "NULL"));
    // An unset gate takes two characters for each coordinate, so the reader cannot count on one
    // character per number. The next step writes and reads this form to show that it gives -1
    // again and not a digit.
    EXPECT_EQ(board.GetRoadJsonFormat(), "-1-1:-1-1");
    board = MapBoardData(PacketGameMapData(1, 1, GoalTarget::Score, board));
    EXPECT_EQ(board.gateEnterX, -1);
    EXPECT_EQ(board.gateExitY, -1);
    auto record = BoardRecord(1, 1, "NULL");
    // Entry and exit are each x followed by y: 08 is an entry at (0, 8) and 83 an exit at (8, 3).
    record.road = "08:83";
    board = MapBoardData(record);
    EXPECT_EQ(board.gateEnterX, 0);
    EXPECT_EQ(board.gateEnterY, 8);
    EXPECT_TRUE(board.IsExitPosition(8, 3));
}

TEST_F(RecordLosses, ANullBoardIsEightyOnePresentRandomCells) {
    const MapBoardData board(BoardRecord(1, 1, "NULL"));
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) EXPECT_TRUE(board.slots[x][y] && board.chips[x][y] == 0);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0);
}

TEST_F(RecordLosses, AReducingCountIsReadForEveryGoalButDirectionOnlyForDigging) {
    for (GoalTarget goal : {GoalTarget::Digging, GoalTarget::BringDown}) {
        // Received records are held by the MapData class and not by one object, so each pass
        // clears what the pass before it left for level 5.
        Clear();
        auto record = LevelRecord(5, 1, goal);
        record.map_mode = "ReducingMoveCount:4,Direction:3";
        MapData::ReceiveServerGameData({record});
        const MapData level(5);
        EXPECT_EQ(level.reducingMoveCount, 4);
        // With a bring-down goal the 3 in the text is passed over and the direction stays at 1,
        // while the reducing count in the same text is still taken.
        EXPECT_EQ(level.diggingScrollDirection, goal == GoalTarget::Digging ? 3 : 1);
    }
}

TEST_F(RecordLosses, EmptyAndZeroGoalsAreNotWritten) {
    MapData level;
    EXPECT_EQ(level.GetCollectJsonFormat(), "");
    // A goal with a count of zero leaves no text and no comma, and the gap at index 1 leaves none
    // either, so the goal at index 2 is written as if it came first.
    level.collectBlocks[0] = MapDataCollectBlock("N3", 0);
    level.collectBlocks[2] = MapDataCollectBlock("N5", 9);
    EXPECT_EQ(level.GetCollectJsonFormat(), "N5:9");
    // A lone reducing count keeps its trailing comma on goals without parameters.
    level.reducingMoveCount = 2;
    EXPECT_EQ(level.GetParamJsonFormat(), "ReducingMoveCount:2,");
}

TEST_F(RecordLosses, AHardLevelStaysHardAfterTheEditorSavesIt) {
    auto record = LevelRecord(9, 1);
    record.res_level = 3;
    record.res_star = 12;
    MapData::ReceiveServerGameData({record});
    const PacketGameLevelData saved{MapData(9)};
    EXPECT_EQ(saved.res_level, 3);
    EXPECT_EQ(saved.res_star, 12);
    EXPECT_EQ(saved.ab_test, "a");
    // The saved packet goes back in as if the server had sent it, because IsHardLevel is asked by
    // level number and answers from the received records.
    MapData::ReceiveServerGameData({saved});
    EXPECT_TRUE(MapData::IsHardLevel(9));
}

}  // namespace
