// The level model: building a level from the tables, the tables themselves, episodes, digging.
#include <gtest/gtest.h>

#include "level/MapData.h"
#include "player/ResPacketLoadGameData.h"
#include "player/ResPacketLoadMapData.h"
#include "tests/level/LevelTestSupport.h"

using namespace level_test;

namespace {

using LevelModel = LevelFixture;

// An episode holds 20 levels, so 20 is the last level of episode 1 and 21 the first of episode 2.
// Level 0 is raised to episode 1. The 60 stars are three for each of the 20 levels.
TEST_F(LevelModel, EpisodesOfLevels) {
    EXPECT_EQ(MapData::GetEpsidoeNoByLevel(1), 1);
    EXPECT_EQ(MapData::GetEpsidoeNoByLevel(20), 1);
    EXPECT_EQ(MapData::GetEpsidoeNoByLevel(21), 2);
    EXPECT_EQ(MapData::GetEpsidoeNoByLevel(0), 1);
    EXPECT_EQ(MapData::MaxEpisodeStarCount(), 60);

    std::vector<PacketGameLevelData> records;
    for (int gid = 1; gid <= 400; ++gid) records.push_back(LevelRecord(gid));
    // Level 10001 counts as a level but does not stretch the episodes: by the 20-level rule it
    // would fall in episode 501, yet MaxEpisode stays at 400 / 20 = 20.
    records.push_back(LevelRecord(10001));
    MapData::ReceiveServerGameData(records);
    EXPECT_EQ(MapData::MaxEpisode, 20);
    EXPECT_EQ(MapData::LevelCount(), 401);
    // An empty answer replaces the table and leaves one episode, not zero.
    MapData::ReceiveServerGameData({});
    EXPECT_EQ(MapData::MaxEpisode, 1);
}

TEST_F(LevelModel, AGidListedTwiceKeepsItsFirstRecord) {
    auto first = LevelRecord(3);
    first.move_count = 11;
    auto second = LevelRecord(3);
    second.move_count = 22;
    MapData::ReceiveServerGameData({first, second});
    EXPECT_EQ(MapData(3).moveCount, 11);
}

// Level records go in first and board records second, and the constructor then combines both by
// gid. Text fields are parsed on the way: "N0D:4" becomes a bring-down goal of 4, and map_mode
// supplies the keep-show count and the three bring-down weights.
TEST_F(LevelModel, ALevelIsReadFromItsRecords) {
    auto record = LevelRecord(12, 3, GoalTarget::BringDown);
    record.move_count = 18;
    record.star_point_1 = 500;
    record.res_level = 1;
    record.res_star = 30;
    record.collect_data = "N0D:4,N2:10";
    record.map_mode = "KeepShow:2,Prob:60/40/0";
    MapData::ReceiveServerGameData({record});
    // The boards arrive as 3, then 1, to show that the board number decides the order and not the
    // arrival.
    MapData::ReceiveServerMapData({BoardRecord(12, 3, BoardText({{{0, 0}, "N3"}})), BoardRecord(12, 1, BoardText())});
    const MapData level(12);
    EXPECT_EQ(level.gid, 12);
    EXPECT_EQ(level.target, GoalTarget::BringDown);
    EXPECT_EQ(level.moveCount, 18);
    EXPECT_EQ(level.orgMoveCount, 18);
    EXPECT_EQ(level.scorePoint[0], 500);
    EXPECT_EQ(level.bonusOpenConditionLevel, 1);
    EXPECT_EQ(level.bonusOpenConditionStarCount, 30);
    // This counts the slots the level declares, including the empty one for board 2, so it is 3
    // while SubMapCount is 2.
    EXPECT_EQ(level.receivedServerMapCount, 3);
    EXPECT_EQ(level.GetBringDownCount(), 4);
    EXPECT_EQ(level.GetRescueGingerManCount(), 0);
    EXPECT_EQ(level.keepShowBringDownObjectCount, 2);
    EXPECT_EQ(level.dropBringDownProb, (std::array<int, 3>{60, 40, 0}));
    EXPECT_FALSE(level.isNewLevel);
    // Boards in board-number order; the missing board 2 leaves no gap.
    ASSERT_EQ(level.SubMapCount(), 2);
    // Index 1 is board 3, moved up past the missing board. Its colour is still the 3 from the
    // text, because the shift to 0-based colours belongs to the fill at the start of play.
    EXPECT_EQ(level.listBoardData[1].chips[0][0], 3);
    EXPECT_TRUE(MapData::IsHardLevel(12));
    EXPECT_EQ(MapData::GetGoalTarget(12), GoalTarget::BringDown);
    EXPECT_EQ(MapData::GetGameMode(12), "[BringDown, NormalWhite]");
}

TEST_F(LevelModel, UnknownLevels) {
    // With no level records received in this test yet, any gid gives a new level. Once the table
    // has records, a gid it lacks is logged and the level keeps its defaults, such as 30 moves.
    EXPECT_TRUE(MapData(5).isNewLevel);
    MapData::ReceiveServerGameData({LevelRecord(1)});
    const MapData unknown(5);
    EXPECT_TRUE(log->Contains("5 : gid not exist from server data"));
    EXPECT_EQ(unknown.moveCount, 30);
    EXPECT_EQ(MapData::GetGoalTarget(5), GoalTarget::Score);
    EXPECT_FALSE(MapData::IsHardLevel(5));
    EXPECT_EQ(MapData::GetGameMode(5), "[]");
}

TEST_F(LevelModel, GameModeLabelsSkipItemsThatAreNotGoals) {
    auto record = LevelRecord(2);
    // Only "broken" is left out of the label. The other three items give one name each, in the
    // order of the text.
    record.collect_data = "broken,N2:5,O2.1:3,J:4";
    MapData::ReceiveServerGameData({record});
    EXPECT_EQ(MapData::GetGameMode(2), "[NormalWhite, Box, SpreadTile]");
    EXPECT_EQ(MapData::GetGameMode_BlockType(CollectBlockType::RescueGingerMan), eGameMode::Hidden);
    EXPECT_EQ(MapData::GetGameMode_BlockType(CollectBlockType::Jelly), eGameMode::Spread);
    EXPECT_EQ(MapData::GetGameMode_BlockType(CollectBlockType::NumberChocolate), eGameMode::Collect);
    EXPECT_EQ(MapData::GetGameMode_BlockType(CollectBlockType::Null), eGameMode::None);
}

TEST_F(LevelModel, TheCurrentBoardFallsBackToBoardZero) {
    MapData level;
    level.AddNewSubMap();
    // An index past the end yields board 0 and a log line, but the stored index stays 5, so the
    // caller's value is not silently corrected.
    level.currentBoardDataIndex = 5;
    MapBoardData& board = level.CurrentMapBoardData();
    EXPECT_EQ(&board, &level.listBoardData[0]);
    EXPECT_TRUE(log->Contains("currentBoardDataIndex index error : count = 2, index = 5"));
    EXPECT_EQ(level.currentBoardDataIndex, 5);
    // Clearing the list ends the life of the board that the reference above points to, so it is
    // not used from here on. With no boards left, CurrentMapBoardData creates a new one, which is
    // why the count is 1 again.
    level.listBoardData.clear();
    EXPECT_TRUE(level.CurrentMapBoardData().isNewMap);
    EXPECT_EQ(level.SubMapCount(), 1);
}

// Reset restores level defaults and returns to a single board at index 0, but some fields survive
// it. Code that reuses a MapData for another level must set the gid, the keep-show count, the
// scroll direction and the boss probabilities itself.
TEST_F(LevelModel, ResetKeepsWhatIsNotALevelDefault) {
    MapData level;
    level.gid = 44;
    level.keepShowBringDownObjectCount = 7;
    level.diggingScrollDirection = 4;
    level.bossThrowObsProbs[2] = 9;
    level.moveCount = 12;
    level.reducingMoveCount = 3;
    level.collectBlocks[1] = MapDataCollectBlock("N1", 3);
    level.AddNewSubMap();
    level.currentBoardDataIndex = 1;
    level.Reset();
    EXPECT_EQ(level.gid, 44);
    EXPECT_EQ(level.keepShowBringDownObjectCount, 7);
    EXPECT_EQ(level.diggingScrollDirection, 4);
    EXPECT_EQ(level.bossThrowObsProbs[2], 9);
    EXPECT_EQ(level.moveCount, 30);
    EXPECT_EQ(level.reducingMoveCount, 0);
    EXPECT_EQ(level.collectBlocks[1].blockType, "");
    EXPECT_EQ(level.SubMapCount(), 1);
    EXPECT_EQ(level.currentBoardDataIndex, 0);

    // MapToolReset goes further than Reset: it puts a starting goal in the first collect slot and
    // nine generator entries on the current board, (4, 8) among them.
    level.MapToolReset();
    EXPECT_EQ(level.collectBlocks[0].GetJsonFormat(), "O2.1:555");
    EXPECT_EQ(level.CurrentMapBoardData().dicGeneratorDropBlock.size(), 9u);
    EXPECT_TRUE(level.CurrentMapBoardData().dicGeneratorDropBlock.contains(BoardPosition(4, 8)));
}

TEST_F(LevelModel, EditorSubBoards) {
    MapData level;
    level.AddNewSubMap();
    level.AddNewSubMap();
    level.listBoardData[1].chips[0][0] = 5;
    // With three boards the valid indices are 0 to 2, so removing 3 changes nothing.
    level.RemoveSubMap(3);
    EXPECT_EQ(level.SubMapCount(), 3);
    level.currentBoardDataIndex = 2;
    // Later boards move down by one, which brings the marked board from index 1 to 0. The current
    // index was 2 and would now be past the end, so it goes back to 0.
    level.RemoveSubMap(0);
    EXPECT_EQ(level.SubMapCount(), 2);
    EXPECT_EQ(level.currentBoardDataIndex, 0);
    EXPECT_EQ(level.listBoardData[0].chips[0][0], 5);
    level.currentBoardDataIndex = 1;
    level.SetCurrentOneMap();
    EXPECT_EQ(level.SubMapCount(), 1);
    EXPECT_TRUE(level.listBoardData[0].isNewMap);
    // A level keeps at least one board, so removing the last one is ignored.
    level.RemoveSubMap(0);
    EXPECT_EQ(level.SubMapCount(), 1);
}

TEST_F(LevelModel, BoardsArrivingFirstReadTheLocalLevelTable) {
    int calls = 0;
    // Boards are accepted only for levels in the level table. When that table is empty the loader
    // runs first, and it fills the table through the same ReceiveServerGameData call that a server
    // answer uses.
    MapData::SetLocalLevelTableLoader([&] {
        ++calls;
        MapData::ReceiveServerGameData({LevelRecord(1, 2)});
        return true;
    });
    MapData::ReceiveServerMapData({BoardRecord(1, 2, BoardText()), BoardRecord(9, 1, BoardText())});
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(MapData::dicArrayServerMapData.contains(1));
    // The loader supplied level 1 alone, so the board for level 9 is dropped. Board 2 of level 1
    // lands at index 1, as slots are the board number less one.
    EXPECT_FALSE(MapData::dicArrayServerMapData.contains(9));
    EXPECT_TRUE(MapData::dicArrayServerMapData[1][1].has_value());
    MapData::ReceiveServerMapData({});
    // The loader is not called a second time, even for an empty answer.
    EXPECT_EQ(calls, 1);
}

TEST_F(LevelModel, TheEditorsReloadReplacesALevelsRecords) {
    MapData::ReceiveServerGameData({LevelRecord(3, 3)});
    MapData::ReceiveServerMapData({BoardRecord(3, 1, BoardText())});
    ResPacketLoadGameData levels;
    levels.game.push_back(LevelRecord(3, 3));
    levels.game[0].move_count = 7;
    MapData::UpdateServerGameData(3, levels.game);
    EXPECT_EQ(MapData(3).moveCount, 7);
    // The records passed in belong to level 3, so asking for level 4 must not create an entry.
    MapData::UpdateServerGameData(4, levels.game);
    EXPECT_FALSE(MapData::dicServerGameData.contains(4));

    // Two boards answered for boards 2 and 3 of a three-board level: both are kept.
    ResPacketLoadMapData boards;
    boards.map = {BoardRecord(3, 2, BoardText()), BoardRecord(3, 3, BoardText({{{0, 0}, "N1"}}))};
    MapData::UpdateServerMapData(3, boards.map);
    const auto& slots = MapData::dicArrayServerMapData.at(3);
    // The answer replaces all the slots of the level, so board 1 from the earlier answer is gone.
    // The size still comes from the level's three boards, not from the two that were received.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_FALSE(slots[0].has_value());
    EXPECT_TRUE(slots[1].has_value() && slots[2].has_value());
    // A level the table does not hold is left alone.
    MapData::UpdateServerMapData(8, boards.map);
    EXPECT_FALSE(MapData::dicArrayServerMapData.contains(8));
}

TEST_F(LevelModel, CopyingALevelLeavesTheTablesAsTheyWere) {
    auto own = LevelRecord(2, 1);
    own.move_count = 9;
    auto from = LevelRecord(5, 2);
    from.move_count = 33;
    MapData::ReceiveServerGameData({own, from});
    MapData::ReceiveServerMapData(
        {BoardRecord(2, 1, BoardText()), BoardRecord(5, 1, BoardText()), BoardRecord(5, 2, BoardText())});
    MapData::main = std::make_shared<MapData>(2);
    // The paste targets the open level. The tables keep the records of level 2, with 9 moves and
    // one board, and main still reports one received board although level 5 has two.
    MapData::CopyAndPasteGameData(2, 5);
    EXPECT_EQ(MapData::dicServerGameData.at(2).move_count, 9);
    EXPECT_EQ(MapData::dicArrayServerMapData.at(2).size(), 1u);
    EXPECT_EQ(MapData::main->receivedServerMapCount, 1);
}

// The first board is the playing field, and the other three join into one long strip of 3 x 9 = 27
// cells. Direction 2 stacks them along y, so board 2 starts at y 0, board 3 at y 9 and board 4 at
// y 18.
TEST_F(LevelModel, ADiggingLayoutStacksTheBoardsAfterTheFirst) {
    auto record = LevelRecord(30, 4, GoalTarget::Digging);
    record.map_mode = "Direction:2";
    MapData::ReceiveServerGameData({record});
    MapData::ReceiveServerMapData({BoardRecord(30, 1, BoardText()), BoardRecord(30, 2, BoardText({{{0, 0}, "N1"}})),
                                   BoardRecord(30, 3, BoardText({{{4, 0}, "0"}})),
                                   BoardRecord(30, 4, BoardText({{{0, 0}, "N6"}}))});
    MapData::main = std::make_shared<MapData>(30);
    MapData& level = *MapData::main;
    level.CurrentMapBoardData().InitForGamePlay();
    EXPECT_EQ(level.widthDig, 9);
    EXPECT_EQ(level.heightDig, 27);
    EXPECT_EQ(level.chipsDig[0][0], 1);
    EXPECT_EQ(level.chipsDig[0][18], 6);
    // The hole at (4, 0) of board 3 becomes a DiggingBlank block at y 0 + 9 in the strip.
    EXPECT_EQ(level.blocksDig[4][9], IBlockType::DiggingBlank);
    EXPECT_EQ(level.listBoardData[0].GetChipDig(0, 18), 6);
    // A position outside the strip reads as 0, like a read outside an ordinary board.
    EXPECT_EQ(level.listBoardData[0].GetChipDig(9, 0), 0);
    EXPECT_TRUE(level.DigCheckLastLine(3, 8));
    EXPECT_EQ(level.GetDiggingDirectionXYDelta(), (int2{0, -1}));
    level.currentLineDataIndex = 10;
    EXPECT_EQ(level.TransformXYConsiderCurrentLineDataIndex(2, 0), (int2{2, 9}));
    // The result is a position within a single board: y 20 lies in the third stacked board, which
    // starts at 18, so it becomes 2.
    EXPECT_EQ(level.TransformXYToBoardDataXY(2, 20), (int2{2, 2}));

    // The layout is rebuilt only when InitForDiggingMode runs, so it must follow a change of
    // direction. Direction 3 runs along x and in reverse order, with the last board at x 0 and the
    // first stacked one at x 18.
    level.diggingScrollDirection = 3;
    level.InitForDiggingMode();
    EXPECT_EQ(level.widthDig, 27);
    EXPECT_EQ(level.chipsDig[18][0], 1);  // board 1 lies farthest along
    EXPECT_EQ(level.chipsDig[0][0], 6);
}

}  // namespace

// The first pass has a cell that counts as a pocket and the second an ordinary piece, so only the
// second should warn. The level is still built with its board in both cases.
TEST_F(LevelModel, APocketGoalWithNoPocketOnItsBoardsWarns) {
    for (const char* pocketCell : {"E:O12", "N3"}) {
        auto record = LevelRecord(14, 1, GoalTarget::Score);
        record.collect_data = "N0P:2";
        MapData::ReceiveServerGameData({record});
        MapData::ReceiveServerMapData({BoardRecord(14, 1, BoardText({{{4, 0}, pocketCell}}))});
        // The log carries over from one pass to the next, so the test compares the count before
        // and after the constructor.
        const int before = log->Count("pocket goal without a pocket : 14", engine::LogType::Warning);
        const MapData level(14);
        EXPECT_EQ(level.SubMapCount(), 1);
        EXPECT_EQ(log->Count("pocket goal without a pocket : 14", engine::LogType::Warning) - before,
                  std::string(pocketCell) == "N3" ? 1 : 0)
            << pocketCell;
    }
}
