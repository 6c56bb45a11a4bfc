// The built-in level set: every level loads from the built-in tables alone, is in the form the
// editor writes, can be finished with what it has, and starts on a board with no ready line.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "level/MapData.h"
#include "player/ServerDataTable.h"
#include "tests/support/HeadlessFixture.h"

namespace {

// Every test begins from tables read afresh: the static level and board maps and the list of
// loaded tables are emptied, then the local tables are read. The tests build MapData by level
// number from those maps, so they check parsing and level content together.
class ShippedLevels : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        MapData::dicServerGameData.clear();
        MapData::dicArrayServerMapData.clear();
        ServerDataTable::Instance()->listLoadedTable.clear();
        ServerDataTable::Instance()->LoadTableFromLocalFile();
        // A fatal failure in SetUp keeps the test body from running, so no test judges levels from
        // tables that loaded with a warning.
        ASSERT_EQ(log->CountOf(engine::LogType::Warning), 0) << log->Dump();
    }
    void TearDown() override {
        // The main level is static and would outlive this test, so it is dropped before the base
        // fixture is taken down.
        MapData::main.reset();
        HeadlessFixture::TearDown();
    }
};

// Looking right and up from each cell is enough, because a line is found from its cell of lowest x
// or y, and a longer line contains a line of three. Equal chips at x = 6, 7 and 8 are found from x
// = 6; from x = 7 the bounds test stops the read.
bool HasLine(const MapBoardData& board) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int c = board.chips[x][y];
            // A negative chip means no piece; without this skip, three empty cells in a row would
            // count as a line.
            if (c < 0) continue;
            if (x + 2 < 9 && board.chips[x + 1][y] == c && board.chips[x + 2][y] == c) return true;
            if (y + 2 < 9 && board.chips[x][y + 1] == c && board.chips[x][y + 2] == c) return true;
        }
    }
    return false;
}

// The colours (1-6) a board can bring in: its colour weights and its special-drop rows.
std::set<int> ColoursInPlay(const MapBoardData& board) {
    std::set<int> colours;
    // Weights are stored from index 0 and colours count from 1, so a positive weight at index 2
    // adds colour 3.
    for (int c = 0; c < 6; ++c)
        if (board.dropBlockProb[c] > 0) colours.insert(c + 1);
    for (const auto& [position, list] : board.dicGeneratorSpecialDropBlock)
        for (const auto& row : list.dropBlocks)
            if (row.prob > 0 && row.chipColor > 0) colours.insert(row.chipColor);
    return colours;
}

// The levels the game ships (content/tables).
constexpr int kShippedLevels = 60;

TEST_F(ShippedLevels, EveryShippedLevelIsListedInItsEpisode) {
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, kShippedLevels);
    EXPECT_EQ(MapData::LevelCount(), kShippedLevels);
    // The division rounds up. With 20 levels an episode, say, 59 / 20 + 1 gives 3, and a 61st
    // level would open a fourth.
    EXPECT_EQ(MapData::MaxEpisode, (kShippedLevels - 1) / MapData::LEVEL_NORMAL_COUNT_PER_EPISODE + 1);
}

// A round trip: each level is parsed from its record, written back into a new record, and compared
// field by field. A change to the parser or the writer alone shows up here as a difference.
TEST_F(ShippedLevels, EveryLevelLoadsInTheEditorsOwnForm) {
    for (int gid = 1; gid <= ServerDataTable::MAX_LEVEL; ++gid) {
        SCOPED_TRACE("level " + std::to_string(gid));
        const MapData level(gid);
        const PacketGameLevelData& record = MapData::dicServerGameData.at(gid);
        // Fatal, because the loop below indexes the stored boards by this count.
        ASSERT_EQ(level.SubMapCount(), record.map_count);
        const PacketGameLevelData written(level);
        EXPECT_EQ(written.collect_data, record.collect_data);
        EXPECT_EQ(written.map_mode, record.map_mode);
        EXPECT_EQ(written.move_count, record.move_count);
        for (int mid = 1; mid <= level.SubMapCount(); ++mid) {
            SCOPED_TRACE("board " + std::to_string(mid));
            // Boards are numbered from 1 but stored from 0, so board 1 is element 0.
            const PacketGameMapData& board = *MapData::dicArrayServerMapData.at(gid)[static_cast<std::size_t>(mid - 1)];
            const PacketGameMapData rewritten(gid, mid, level.target,
                                              level.listBoardData[static_cast<std::size_t>(mid - 1)]);
            EXPECT_EQ(rewritten.board_data, board.board_data);
            EXPECT_EQ(rewritten.drop, board.drop);
            EXPECT_EQ(rewritten.drop_block_prob, board.drop_block_prob);
            EXPECT_EQ(rewritten.road, board.road);
            EXPECT_EQ(rewritten.moving, board.moving);
            EXPECT_EQ(rewritten.rotation, board.rotation);
            EXPECT_EQ(rewritten.map_param, board.map_param);
        }
        // Nothing here clears the log, so a warning from one level also fails the levels after it;
        // the first trace names the level to look at.
        EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0) << log->Dump();
    }
}

// Nothing is played here. The test checks conditions that a level needs in order to be winnable,
// and looks at its first board alone.
TEST_F(ShippedLevels, EveryLevelCanBeFinished) {
    for (int gid = 1; gid <= ServerDataTable::MAX_LEVEL; ++gid) {
        SCOPED_TRACE("level " + std::to_string(gid));
        const MapData level(gid);
        const MapBoardData& board = level.listBoardData[0];
        EXPECT_TRUE(level.target == GoalTarget::Score || level.target == GoalTarget::BringDown ||
                    level.target == GoalTarget::Jelly || level.target == GoalTarget::CollectCracker ||
                    level.target == GoalTarget::Gumtrail || level.target == GoalTarget::RescueGingerMan ||
                    level.target == GoalTarget::Digging);
        EXPECT_GT(level.moveCount, 0);
        EXPECT_LT(level.scorePoint[0], level.scorePoint[1]);
        EXPECT_LT(level.scorePoint[1], level.scorePoint[2]);

        // A level is won when its goal counters reach 0, so every level has a goal it can reach.
        int goals = 0;
        const std::set<int> colours = ColoursInPlay(board);
        for (const auto& goal : level.collectBlocks) {
            // A goal with count 0 asks for nothing. It is left out of the tally, so a level whose
            // goals are all 0 fails below.
            if (goal.count == 0) continue;
            ++goals;
            const CollectBlockType kind = goal.GetCollectBlockType();
            ASSERT_NE(kind, CollectBlockType::Null) << goal.blockType;
            const int value = engine::ToUnderlying(kind);
            // Kinds 0 to 5 are the plain colours, one below the numbering of ColoursInPlay: kind 0
            // needs colour 1 and kind 5 needs colour 6.
            if (value <= 5) {
                EXPECT_TRUE(colours.contains(value + 1)) << goal.blockType;
            }
            if (kind == CollectBlockType::BringDown) {
                EXPECT_EQ(level.target, GoalTarget::BringDown);
            }
            if (kind == CollectBlockType::OreoCracker) {
                EXPECT_EQ(level.target, GoalTarget::CollectCracker);
            }
            if (kind == CollectBlockType::Jelly) {
                EXPECT_EQ(level.target, GoalTarget::Jelly);
            }
            if (kind == CollectBlockType::DiggingCandy || kind == CollectBlockType::DiggingTreasure_G1 ||
                kind == CollectBlockType::DiggingTreasure_G2 || kind == CollectBlockType::DiggingTreasure_G3) {
                EXPECT_EQ(level.target, GoalTarget::Digging);
            }
            // Friends wait on road boards; figures are buried on figure levels.
            if (kind == CollectBlockType::RescueFriend) {
                EXPECT_EQ(level.target, GoalTarget::Gumtrail);
            }
            if (kind == CollectBlockType::RescueGingerMan) {
                EXPECT_EQ(level.target, GoalTarget::RescueGingerMan);
            }
        }
        EXPECT_GT(goals, 0);

        // Every column part is fed from its upper end (the side its pieces come from: the top, or for
        // a digging level whose pieces fall toward its ground, that ground's far side); bring-down
        // entries and exits where the goal needs them (a delivery's exits at the bottom of a column, a
        // milk level's on its cow bells' row).
        int entries = 0, exits = 0;
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (!board.slots[x][y]) continue;
                // A larger y is higher up, so by default a piece comes from y + 1. The direction
                // says where pieces go, and the feeding cell lies on the opposite side: for Left
                // it is x + 1.
                int ux = x, uy = y + 1;
                switch (board.dropDirection[x][y]) {
                    case DropDirection::Up:
                        uy = y - 1;
                        break;
                    case DropDirection::Left:
                        ux = x + 1, uy = y;
                        break;
                    case DropDirection::Right:
                        ux = x - 1, uy = y;
                        break;
                    default:
                        break;
                }
                // The bounds come first because the feeding cell can be at -1 or 9. Cell (4, 8)
                // with the default direction looks at y = 9, counts as unfed, and so needs a
                // generator.
                const bool fedFromAbove = ux >= 0 && ux < 9 && uy >= 0 && uy < 9 && board.slots[ux][uy];
                const BoardPosition cell(x, y);
                const bool generator =
                    board.dicGeneratorDropBlock.contains(cell) || board.dicGeneratorSpecialDropBlock.contains(cell);
                // Equality checks both ways: an unfed cell must have a generator, and a fed cell
                // must not.
                EXPECT_EQ(generator, !fedFromAbove) << x << "," << y;
                if (board.bringDownGenerator[x][y]) {
                    ++entries;
                    EXPECT_TRUE(generator);
                }
                if (board.bringDownGoal[x][y]) {
                    ++exits;
                    if (level.target == GoalTarget::BringDown) {
                        EXPECT_TRUE(y == 0 || !board.slots[x][y - 1]);
                    }
                }
            }
        }
        const bool bringDown = level.target == GoalTarget::BringDown || level.target == GoalTarget::CollectCracker;
        // Also both ways: the two bring-down targets need entries and exits, and other targets
        // must have neither.
        EXPECT_EQ(entries > 0, bringDown);
        EXPECT_EQ(exits > 0, bringDown);
    }
}

TEST_F(ShippedLevels, EveryFirstBoardStartsWithNoLine) {
    for (int gid = 1; gid <= ServerDataTable::MAX_LEVEL; ++gid) {
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            // The factor exceeds the number of levels, so no two pairs of seed and level share a
            // state: seed 1 covers 7920 to 7979 and seed 2 starts at 15839. Fixed seeds let a
            // failure be repeated from its message.
            engine::Random::InitState(seed * 7919 + gid);
            MapData::main = std::make_shared<MapData>(gid);
            MapBoardData& board = MapData::main->CurrentMapBoardData();
            board.InitForGamePlay();
            board.FirstChipGeneration();
            ASSERT_FALSE(HasLine(board)) << "level " << gid << " seed " << seed;
            for (int x = 0; x < 9; ++x) {
                for (int y = 0; y < 9; ++y) {
                    // Obstacles that hold no piece (all but the jail) have their own rules.
                    const IBlockType block = board.blocks[x][y];
                    if (block != IBlockType::None && !MapData::IsBlockTypeIncludingChip(block)) continue;
                    // Yarn cells hold their yarn, not a piece.
                    if (board.yarn[x][y]) continue;
                    // A slot without a piece fails, and so does a piece outside the slots.
                    ASSERT_EQ(board.chips[x][y] >= 0, board.slots[x][y]) << "level " << gid << " " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
