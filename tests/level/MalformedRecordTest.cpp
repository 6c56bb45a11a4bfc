// Malformed records load: the bad piece is skipped (with a warning where the data was out of
// range) and the rest of the record is kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "tests/level/LevelTestSupport.h"

using namespace level_test;

namespace {

// One way to damage a sound board record: spoil edits the record, warning is the text the log must
// show, and kept checks what has to survive in the parsed board.
struct MalformedBoard {
    std::string name;
    std::function<void(PacketGameMapData&)> spoil;
    std::string warning;  // empty: skipped without a word
    std::function<bool(const MapBoardData&)> kept;
};

// The test framework finds this function by argument type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const MalformedBoard& c, std::ostream* os) {
    *os << c.name;
}

class MalformedBoardRecord : public LevelFixture, public ::testing::WithParamInterface<MalformedBoard> {};

TEST_P(MalformedBoardRecord, LoadsWhatIsSound) {
    const MalformedBoard& c = GetParam();
    // Starts from a sound record with a chip in the corner and generators at (2,8) and (6,8), the
    // cells the drop cases refer to. Each case then spoils one field, so a loss elsewhere shows
    // that the damage spread.
    PacketGameMapData record = BoardRecord(1, 1, BoardText({{{2, 8}, "R:G"}, {{6, 8}, "R:GS"}, {{0, 0}, "N4"}}));
    record.moving = "0011:11";
    record.drop_block_prob = "10,10,10,10,10,10";
    c.spoil(record);
    // The whole parse happens in this constructor, so the log is complete once it returns.
    const MapBoardData board(record);
    // An empty text demands that there is no warning of any kind; otherwise the given text must
    // appear exactly once.
    if (c.warning.empty())
        EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0) << log->Dump();
    else
        EXPECT_EQ(log->Count(c.warning, engine::LogType::Warning), 1) << log->Dump();
    EXPECT_TRUE(c.kept(board));
}

// The corner cell "N4" reads as chip colour 4. It shows that a bad cell elsewhere did not disturb
// the rest of the board.
bool CornerKept(const MapBoardData& b) {
    return b.chips[0][0] == 4;
}

// Positions are written as two digits, x then y, each from 0 to 8, so "94" has x = 9 and is off
// the board. Moves must fit with their size: "0080:33" moves a 3 by 3 block to x = 8, where it
// would reach x = 10. Missing or empty cells still become slots, with chip colour 0. A bad list
// entry is dropped alone: after "84:3C" fails, "44:3R" is still read.
const std::vector<MalformedBoard> kMalformedBoards{
    {"TooFewCells", [](auto& r) { r.board_data = "N1,N2,0,E"; }, "4 - block size is not 81",
     [](const auto& b) { return b.chips[1][0] == 2 && !b.slots[2][0] && b.slots[8][8] && b.chips[8][8] == 0; }},
    {"TooManyCells", [](auto& r) { r.board_data += ",N1,N1"; }, "83 - block size is not 81", CornerKept},
    {"EmptyCells", [](auto& r) { r.board_data = std::string(80, ','); }, "",
     [](const auto& b) { return b.slots[5][5] && b.chips[5][5] == 0; }},
    {"ShortTokens",
     [](auto& r) {
         // Tokens that break off too early are skipped without a warning.
         r.board_data = BoardText({{{1, 1}, "N:RBN:RAIL:TN:D:R12:O:"}, {{0, 0}, "N4"}});
     },
     "", CornerKept},
    {"RailOffTheBoard",
     [](auto& r) {
         // The target x = 9 is outside the board, so neither the rail nor a link to a next
         // position is stored.
         r.board_data = BoardText({{{1, 1}, "R:RAIL93"}, {{0, 0}, "N4"}});
     },
     "rail data error : RAIL93", [](const auto& b) { return !b.rail[1][1] && b.dicRailNextPosition.empty(); }},
    {"NumberChocolateOrderTooHigh",
     [](auto& r) {
         // Only the order is rejected: 12 falls back to 0, while the block and the "J" after it in
         // the same cell are kept.
         r.board_data = BoardText({{{1, 1}, "O13.3:12:J"}, {{0, 0}, "N4"}});
     },
     "number chocolate data error : O13.3:12:J",
     [](const auto& b) {
         return b.blocks[1][1] == IBlockType::NumberChocolate_3 && b.inOrder[1][1] == 0 && b.jellyTile[1][1];
     }},
    {"NumberChocolateOrderNegative",
     [](auto& r) {
         // An order below zero falls back to 0 in the same way.
         r.board_data = BoardText({{{1, 1}, "O13.3:-2"}, {{0, 0}, "N4"}});
     },
     "number chocolate data error", [](const auto& b) { return b.inOrder[1][1] == 0; }},
    {"GateOffTheBoard", [](auto& r) { r.road = "94:19"; }, "road data error : 94",
     [](const auto& b) { return b.gateEnterX == -1 && b.gateExitX == -1; }},
    {"OneGateOnly", [](auto& r) { r.road = "35"; }, "",
     [](const auto& b) { return b.gateEnterX == 3 && b.gateExitX == -1; }},
    {"MovingStartOffTheBoard", [](auto& r) { r.moving = "9011:11,2222:11"; }, "moving data error : 9011:11",
     [](const auto& b) { return b.listMovingSlot.size() == 1 && b.listMovingSlot[0].startX == 2; }},
    {"MovingTargetLeavesTheBoard", [](auto& r) { r.moving = "0080:33"; }, "moving data error : 0080:33",
     [](const auto& b) { return b.listMovingSlot.empty(); }},
    {"MovingWithoutSize", [](auto& r) { r.moving = "1122"; }, "moving data error : 1122",
     [](const auto& b) { return b.listMovingSlot.empty(); }},
    {"MovingOfNoCells", [](auto& r) { r.moving = "1122:01"; }, "moving data error : 1122:01",
     [](const auto& b) { return b.listMovingSlot.empty(); }},
    {"RotationOffTheBoard", [](auto& r) { r.rotation = "84:3C,44:3R"; }, "rotation data error : 84:3C",
     [](const auto& b) { return b.listRotationSlot.size() == 1 && !b.listRotationSlot[0].isClockwork; }},
    {"RotationBadShape", [](auto& r) { r.rotation = "4:3C"; }, "rotation data error : 4:3C",
     [](const auto& b) { return b.listRotationSlot.empty(); }},
    {"TutorialOffTheBoard", [](auto& r) { r.map_param = "Tutorial:1,2,3,9"; }, "tutorial data error : Tutorial:1,2,3,9",
     [](const auto& b) { return b.tutorial1X == -1; }},
    {"TutorialNotANumber", [](auto& r) { r.map_param = "Tutorial:1,2,x,4"; }, "tutorial data error",
     [](const auto& b) { return b.tutorial1X == -1; }},
    {"TutorialTooFewNumbers", [](auto& r) { r.map_param = "Tutorial:1,2,3/Other"; }, "",
     [](const auto& b) { return b.tutorial1X == -1; }},
    {"WeightsNotNumbers", [](auto& r) { r.drop_block_prob = "a,20,,40,5,0,99"; }, "",
     [](const auto& b) { return b.dropBlockProb == std::array<int, 6>{0, 20, 0, 40, 5, 0}; }},
    {"DropOfNoGenerator", [](auto& r) { r.drop = "48=N1,GS|48=N1-5"; }, "",
     [](const auto& b) { return b.dicGeneratorDropBlock.at(BoardPosition(2, 8)).IsAllRandomValue(); }},
    {"DropUnknownCode", [](auto& r) { r.drop = "28=N9Q:N2:0:0:0:0:0:N5:N6"; }, "not yet supported block name : N9Q",
     [](const auto& b) {
         // The unknown "N9Q" keeps its place as an empty entry, so "N2" stays at index 1 and later
         // entries do not shift.
         const auto& list = b.dicGeneratorDropBlock.at(BoardPosition(2, 8)).dropBlocks;
         return list[0].chipType == ChipType::None && list[1].chipType == ChipType::SimpleChip &&
                list[1].chipColor == 2;
     }},
    {"DropWithoutEquals", [](auto& r) { r.drop = "28N1:N2"; }, "",
     [](const auto& b) { return b.dicGeneratorDropBlock.at(BoardPosition(2, 8)).IsAllRandomValue(); }},
    {"SpecialDropBadRows", [](auto& r) { r.drop = "GS|68=N1-x:XX-5:N2H--7:N3V-9"; }, "",
     [](const auto& b) {
         // Each weight belongs to a fixed row for its block: N1 in row 0, N2H in row 7, N3V in row
         // 14. The weights "x" and "-7" read as 0, and the 9 after them still arrives.
         const auto& rows = b.dicGeneratorSpecialDropBlock.at(BoardPosition(6, 8)).dropBlocks;
         return rows[0].prob == 0 && rows[7].prob == 0 && rows[14].prob == 9;
     }},
};

// The case name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Malformed, MalformedBoardRecord, ::testing::ValuesIn(kMalformedBoards),
                         [](const auto& info) { return info.param.name; });

using MalformedLevelRecord = LevelFixture;

TEST_F(MalformedLevelRecord, BadGoalsAndParametersReadAsZeroOrNothing) {
    auto record = LevelRecord(4, 1, GoalTarget::BringDown);
    // Entries keep their index even when they are bad. "N1:abc" keeps its name with count 0, while
    // "N2" and "N4:1:2" do not have exactly two parts and leave an empty entry.
    record.collect_data = "N1:abc,N2,N3:5,N4:1:2,N5:6,N6:7";
    // Bad values read as 0 one by one: "40/a/9/9" gives 40, 0, 9, and the fourth number is
    // ignored.
    record.map_mode = "KeepShow:x,Prob:40/a/9/9,ReducingMoveCount,Bogus";
    MapData::ReceiveServerGameData({record});
    // The level reads from the static tables, so the record has to be received before it is
    // constructed.
    const MapData level(4);
    EXPECT_EQ(level.collectBlocks[0].blockType, "N1");
    EXPECT_EQ(level.collectBlocks[0].count, 0);
    EXPECT_EQ(level.collectBlocks[1].blockType, "");
    EXPECT_EQ(level.collectBlocks[2].count, 5);
    EXPECT_EQ(level.collectBlocks[3].blockType, "");  // three parts
    EXPECT_EQ(level.keepShowBringDownObjectCount, 0);
    EXPECT_EQ(level.dropBringDownProb, (std::array<int, 3>{40, 0, 9}));
    EXPECT_EQ(level.reducingMoveCount, 0);
}

TEST_F(MalformedLevelRecord, ABoardCountOutsideOneToNinetyNineGivesNoBoards) {
    for (int count : {0, -3, 100}) {
        // The static tables and the log outlast a pass of the loop, so both are emptied to judge
        // each count by itself.
        Clear();
        log->Clear();
        MapData::ReceiveServerGameData({LevelRecord(6, count)});
        MapData::ReceiveServerMapData({BoardRecord(6, 1, BoardText())});
        MapData level(6);
        EXPECT_EQ(level.SubMapCount(), 0) << count;
        EXPECT_EQ(level.receivedServerMapCount, 0);
        EXPECT_TRUE(log->Contains("map count error : 6, " + std::to_string(count)));
        // Asking for the board still gives one, so nothing indexes an empty list.
        EXPECT_TRUE(level.CurrentMapBoardData().isNewMap);
    }
}

TEST_F(MalformedLevelRecord, ABoardNumberedZeroIsLoggedAndOnePastTheCountIgnored) {
    MapData::ReceiveServerGameData({LevelRecord(8, 2)});
    // Of the boards 3, 0 and 2 for a level with two boards, only board 2 is usable.
    MapData::ReceiveServerMapData({BoardRecord(8, 3, BoardText()), BoardRecord(8, 0, BoardText()),
                                   BoardRecord(8, 2, BoardText({{{0, 0}, "N6"}}))});
    EXPECT_EQ(log->Count("map data error : 8, 1", engine::LogType::Warning), 1);
    // The shorter text matches any such message, so a total of 1 shows that board 3 was dropped
    // without one.
    EXPECT_EQ(log->Count("map data error"), 1);
    const MapData level(8);
    ASSERT_EQ(level.SubMapCount(), 1);
    // The list holds just the boards that arrived: board 2 sits at index 0, so an index is not
    // always the board number less one.
    EXPECT_EQ(level.listBoardData[0].chips[0][0], 6);
}

}  // namespace
