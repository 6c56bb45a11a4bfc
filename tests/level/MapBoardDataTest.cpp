// The board model: the first fill of random cells, colour and bring-down draws, editing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "tests/level/LevelTestSupport.h"

using namespace level_test;

namespace {

using FirstGeneration = LevelFixture;

// Off-board coordinates next to the grid give a negative number that no drawn colour equals: (9,
// 0) gives -181 and (0, 9) gives -109. A lookup past the edge can therefore never complete a line.
int Colour(const MapBoardData& b, int x, int y) {
    return x >= 0 && x < 9 && y >= 0 && y < 9 ? b.chips[x][y] : -100 - x * 9 - y;
}

// A line of three or a 2 x 2 square of one colour among the cells that were drawn.
bool HasLineOrSquare(const MapBoardData& b, const BoardGrid<bool>& drawn) {
    // Each cell is tried as the lowest-x, lowest-y corner of a shape, so looking towards larger x
    // and y is enough. A run over x 2, 3 and 4 is found when x is 2, and a longer run is found
    // through its first three cells.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (!drawn[x][y]) continue;
            const int c = b.chips[x][y];
            // The bounds tests come first in the condition because drawn is indexed straight after
            // them, and short-circuiting keeps an off-board cell from being read. A cell that was
            // not drawn breaks a shape even when its colour matches, since the fill did not choose
            // it.
            auto all = [&](std::initializer_list<std::pair<int, int>> cells) {
                for (auto [cx, cy] : cells)
                    if (cx < 0 || cx > 8 || cy < 0 || cy > 8 || !drawn[cx][cy] || Colour(b, cx, cy) != c) return false;
                return true;
            };
            if (all({{x + 1, y}, {x + 2, y}}) || all({{x, y + 1}, {x, y + 2}}) ||
                all({{x + 1, y}, {x, y + 1}, {x + 1, y + 1}}))
                return true;
        }
    }
    return false;
}

// Odd seeds use the shaped board and even seeds the default one, so both layouts get 150 fills.
// Seeding at the start of each pass makes a failure repeatable from the seed printed in the
// message.
TEST_F(FirstGeneration, NoLineOrSquareOverManySeeds) {
    // A shaped board: holes, an obstacle, a jail and preset pieces the fill works around.
    const MapBoardData shaped(BoardRecord(
        1, 1,
        BoardText({{{0, 0}, "0"}, {{8, 0}, "0"}, {{4, 4}, "0"}, {{2, 2}, "O4"}, {{5, 5}, "E:O1"}, {{6, 6}, "N2"}})));
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        engine::Random::InitState(seed);
        MapBoardData board = seed % 2 ? shaped : MapBoardData();
        // The mask has to be taken before InitForGamePlay and the fill. Until then 0 marks a cell
        // still to be drawn, while afterwards 0 is the first colour and the two could not be told
        // apart.
        BoardGrid<bool> drawn = MakeBoardGrid(false);
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                drawn[x][y] = board.slots[x][y] && board.chips[x][y] == 0 && board.blocks[x][y] == IBlockType::None;
        // The loop above left this cell out because its block is not None, so it is put back by
        // hand for the shaped board.
        drawn[5][5] = seed % 2 == 1;  // the jail's piece is drawn too
        board.InitForGamePlay();
        board.FirstChipGeneration();
        ASSERT_FALSE(HasLineOrSquare(board, drawn)) << "seed " << seed;
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (drawn[x][y]) {
                    ASSERT_TRUE(board.chips[x][y] >= 0 && board.chips[x][y] < 4);
                }
            }
        }
        if (seed % 2) {
            EXPECT_EQ(board.chips[0][0], -1);
            EXPECT_EQ(board.chips[2][2], -1);  // the crow holds no piece
            EXPECT_EQ(board.chips[6][6], 1);   // preset colour 2, now 0-based
        }
    }
}

// Colours that cannot avoid lines still fill the board: one colour gives a board of that colour.
TEST_F(FirstGeneration, FewColoursStillFill) {
    // The weights are the record's text, one number per colour, and colours lists the 0-based
    // indices that have a positive weight. Their number is also the expected chipCount.
    struct Case {
        std::string weights;
        std::vector<int> colours;
    };
    // With a single colour every full row is a line, so the fill has to accept a line at some
    // point instead of redrawing without end.
    for (const Case& c : {Case{"0,0,0,100,0,0", {3}}, Case{"50,50,0,0,0,0", {0, 1}}}) {
        auto record = BoardRecord(1, 1, BoardText());
        record.drop_block_prob = c.weights;
        MapBoardData board(record);
        board.InitForGamePlay();
        board.FirstChipGeneration();
        EXPECT_EQ(board.chipCount, static_cast<int>(c.colours.size()));
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                ASSERT_NE(std::find(c.colours.begin(), c.colours.end(), board.chips[x][y]), c.colours.end());
    }
}

TEST_F(FirstGeneration, CellsThatHoldNoPieceAndNumberChocolates) {
    MapBoardData board(BoardRecord(
        1, 1,
        BoardText(
            {{{0, 0}, "E:O1"}, {{1, 0}, "O2.1"}, {{2, 0}, "O13.3:1"}, {{3, 0}, "O13.0:1"}, {{4, 0}, "O13.4:2"}})));
    // These values are written straight into the grid, past the colour range. They come out of the
    // fill as 9 and 10, whereas a preset colour such as N2 is lowered by one.
    board.chips[5][0] = 9;
    board.chips[6][0] = 10;
    board.InitForGamePlay();
    board.FirstChipGeneration();
    EXPECT_GE(board.chips[0][0], 0);  // a jail holds a piece
    EXPECT_EQ(board.chips[1][0], -1);
    EXPECT_EQ(board.chips[2][0], 2);   // NumberChocolate_3 first in order: its colour, 0-based
    EXPECT_GE(board.chips[3][0], 0);   // the random-colour chocolate draws one
    EXPECT_EQ(board.chips[4][0], -1);  // not first in order
    EXPECT_EQ(board.chips[5][0], 9);
    EXPECT_EQ(board.chips[6][0], 10);
}

using WeightDraws = LevelFixture;

// GenerateRandomList turns weights into a list where an index appears as often as its weight says,
// so a uniform pick from the list is a weighted draw. Zero and negative weights add no entries:
// {-5, 3, -1} gives just three 1s.
TEST_F(WeightDraws, TheListRepeatsEachIndexByItsWeight) {
    struct Case {
        std::vector<int> weights;
        std::map<int, int> counts;
    };
    // The large cases match shares of 10000 rounded down: two thirds gives 6666 and one third
    // 3333. Their sums do not fit in a 32-bit int, so adding them up needs a wider type. In the
    // last case the weight of 1 still gets one entry, although its share rounds to nothing.
    const std::vector<Case> cases{
        {{25, 25, 0, 10}, {{0, 25}, {1, 25}, {3, 10}}},
        {{0, 50, 0, 0, 0, 10}, {{1, 50}, {5, 10}}},
        {{-5, 3, -1}, {{1, 3}}},
        {{0, 0}, {}},
        // Weights far beyond percentages keep their proportions in a list of bounded size.
        {{0, 2000000000, 0, 1000000000}, {{1, 6666}, {3, 3333}}},
        {{2147483647, 2147483647, 1}, {{0, 4999}, {1, 4999}, {2, 1}}},
    };
    for (const auto& c : cases) {
        // The list starts with a stale 99 to show that old contents are replaced. Comparing the
        // whole count map below would expose a leftover entry.
        std::vector<int> list{99};
        MapBoardData::GenerateRandomList(list, c.weights);
        std::map<int, int> counts;
        for (int entry : list) ++counts[entry];
        EXPECT_EQ(counts, c.counts);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

// The weights add up to 100, so 10000 draws should give about 6000, 3000 and 1000. The tolerances
// are roughly six standard deviations wide (about 49 draws for the first), which makes a chance
// failure very unlikely. chipCount is 3 because it counts colours with a positive weight, not the
// highest index.
TEST_F(WeightDraws, DrawsFollowTheWeights) {
    auto record = BoardRecord(1, 1, "NULL");
    record.drop_block_prob = "0,60,0,30,0,10";
    MapBoardData board(record);
    board.InitForGamePlay();
    EXPECT_EQ(board.chipCount, 3);
    std::array<int, 6> counts{};
    for (int i = 0; i < 10000; ++i) ++counts[board.GetRandomChip()];
    EXPECT_EQ(counts[0] + counts[2] + counts[4], 0);
    EXPECT_NEAR(counts[1], 6000, 300);
    EXPECT_NEAR(counts[3], 3000, 300);
    EXPECT_NEAR(counts[5], 1000, 200);
}

TEST_F(WeightDraws, NoPositiveWeightFallsBackToTheFirstFourColours) {
    auto record = BoardRecord(1, 1, "NULL");
    record.drop_block_prob = "0,-10,0,0,0,0";
    // The bring-down weights belong to the level rather than the board, so main is set before the
    // board is prepared. Neither list has a positive weight, and both warnings are expected once
    // InitForGamePlay has returned.
    MapData::main = std::make_shared<MapData>();
    MapData::main->dropBringDownProb = {0, 0, -1};
    MapBoardData board(record);
    board.InitForGamePlay();
    EXPECT_TRUE(log->Contains("dropBlockProb is empty"));
    EXPECT_TRUE(log->Contains("dropBringDownProb is empty"));
    EXPECT_EQ(board.chipCount, 4);
    std::array<int, 6> colours{};
    // An even fallback over four colours gives about 1000 each in 4000 draws, and three bring-down
    // kinds give the same in 3000.
    for (int i = 0; i < 4000; ++i) ++colours[board.GetRandomChip()];
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(colours[c], 1000, 150);
    EXPECT_EQ(colours[4] + colours[5], 0);
    std::array<int, 3> kinds{};
    for (int i = 0; i < 3000; ++i) ++kinds[MapBoardData::GetRandomBringDown()];
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(kinds[k], 1000, 150);
}

TEST_F(WeightDraws, ADrawExceptOneColourAvoidsItWhenItCan) {
    MapBoardData board;
    board.InitForGamePlay();
    for (int i = 0; i < 500; ++i) ASSERT_NE(board.GetRandomChipExceptOneColor(2), 2);
    // New weights are followed by another InitForGamePlay so that the draws use them. Colour 2 is
    // now the only one available, so it is returned even when it is the one to avoid; the call
    // must end rather than search for another.
    board.dropBlockProb = {0, 0, 10, 0, 0, 0};
    board.InitForGamePlay();
    EXPECT_EQ(board.GetRandomChipExceptOneColor(2), 2);
    EXPECT_EQ(board.GetRandomChipExceptOneColor(4), 2);
}

TEST_F(WeightDraws, TheBonusAddsAMissingColour) {
    MapBoardData board;
    board.InitForGamePlay();
    board.AddChipTypeInRandomList();
    // The 20 added entries sit on top of the 100 that the default weights give. They are appended,
    // so back() is the added colour, and it must be 4 or 5 because 0 to 3 are already in play.
    ASSERT_EQ(board.dropRandomChipColor.size(), 120u);
    const int added = board.dropRandomChipColor.back();
    EXPECT_TRUE(added == 4 || added == 5);
    EXPECT_EQ(std::count(board.dropRandomChipColor.begin(), board.dropRandomChipColor.end(), added), 20);

    // Six weights of 1 give one entry per colour. No colour is missing, so the bonus leaves the
    // list at six.
    board.dropBlockProb = {1, 1, 1, 1, 1, 1};
    board.InitForGamePlay();
    board.AddChipTypeInRandomList();
    EXPECT_EQ(board.dropRandomChipColor.size(), 6u);
}

using BoardEditing = LevelFixture;

TEST_F(BoardEditing, AFreshBoard) {
    MapBoardData board;
    EXPECT_EQ(board.GetChipCount(), 4);
    EXPECT_TRUE(board.GetSlot(8, 8));
    // Reads outside the 9 x 9 grid are answered, not rejected: a slot counts as absent and a piece
    // as 0.
    EXPECT_FALSE(board.GetSlot(9, 0));
    EXPECT_EQ(board.GetChip(-1, 3), 0);
}

TEST_F(BoardEditing, SettingAPieceClearsAnObstacleButNotAJail) {
    MapBoardData board;
    board.SetBlock(1, 1, IBlockType::Crunky_HP2);
    board.SetBlock(2, 2, IBlockType::ChocolateJail);
    board.SetChip(1, 1, ChipType::HBomb, 3);
    board.SetChip(2, 2, ChipType::HBomb, 3);
    EXPECT_EQ(board.blocks[1][1], IBlockType::None);
    EXPECT_EQ(board.blocks[2][2], IBlockType::ChocolateJail);
    EXPECT_EQ(board.chips[2][2], 3);
    EXPECT_EQ(board.powerUps[2][2], Powerup::ColorHBomb);
    // A rainbow bomb has no colour of its own, so the 5 passed in is dropped and 0 is stored.
    // Setting Empty afterwards writes -1 and also takes the power-up away.
    board.SetChip(3, 3, ChipType::RainbowBomb, 5);
    EXPECT_EQ(board.chips[3][3], 0);
    board.SetChip(3, 3, ChipType::Empty, 5);
    EXPECT_EQ(board.chips[3][3], -1);
    EXPECT_EQ(board.powerUps[3][3], Powerup::None);
}

TEST_F(BoardEditing, GroupsAndGeneratorsAndRailsAndFigures) {
    using Direction = MapBoardData::MovingDirection;
    MapBoardData board;
    board.AddMovingSlot(2, 5, Direction::Down, 2, 2, 3);
    // A second group starting at (2, 5) is refused with a warning and the first one stays as it
    // was. Its target shows that Down lowers y: three cells from y 5 is y 2.
    board.AddMovingSlot(2, 5, Direction::Up, 1, 1, 1);
    ASSERT_EQ(board.listMovingSlot.size(), 1u);
    EXPECT_EQ(board.listMovingSlot[0].targetX, 2);
    EXPECT_EQ(board.listMovingSlot[0].targetY, 2);
    board.AddRotationSlot(false, 4, 4, 3, true);
    // The same centre is refused even though the kind and size differ. The two warnings counted
    // below are this one and the one for the moving group.
    board.AddRotationSlot(true, 4, 4, 2, false);
    EXPECT_EQ(board.listRotationSlot.size(), 1u);
    EXPECT_EQ(log->Count("already exist", engine::LogType::Warning), 2);
    board.RemoveMovingSlot(2, 5);
    board.RemoveRotationSlot(4, 4);
    EXPECT_TRUE(board.listMovingSlot.empty() && board.listRotationSlot.empty());

    board.SetGeneratorSpecialDropBlock(BoardPosition(1, 8), 25, "N0L", 12);
    // The row is checked before the list is removed, because it refers to data inside the entry
    // that RemoveGeneratorSpecialDropList erases.
    const auto& row = board.dicGeneratorSpecialDropBlock.at(BoardPosition(1, 8)).dropBlocks[25];
    EXPECT_EQ(row.chipType, ChipType::CandyChip);
    EXPECT_EQ(row.prob, 12);
    board.RemoveGeneratorSpecialDropList(BoardPosition(1, 8));
    EXPECT_TRUE(board.dicGeneratorSpecialDropBlock.empty());

    board.SetRailNextPosition(0, 0, 1, 0);
    board.railImage[0][0] = 3;
    board.RemoveRail(0, 0);
    EXPECT_FALSE(board.rail[0][0]);
    EXPECT_EQ(board.railImage[0][0], 0);

    board.SetRescueBear(3, 3, 6, 3);
    EXPECT_EQ(board.rescueGinerManSize[3][3], RescueGingerManSize::Size6x3);
    // A size with no matching enum value replaces the earlier Size6x3 with Null; the old figure is
    // not kept.
    board.SetRescueBear(3, 3, 5, 5);
    EXPECT_EQ(board.rescueGinerManSize[3][3], RescueGingerManSize::Null);
}

// The 2 x 2 group starts at (2, 5) and reaches towards lower y, so (3, 4) hits it. After the move
// it stands at (5, 5): (3, 4) now misses and (6, 5) hits. Reverse means that the next move leads
// back, and InitForGamePlay clears both the direction and the trigger.
TEST(GroupRecords, AMovingGroupTriggersWhereItStands) {
    MapDataMovingSlot group(2, 5, 5, 5, 2, 2);
    group.CheckTriggerCrushSlot(3, 4);
    EXPECT_TRUE(group.IsTriggerOnGamePlay());
    group.MoveEndGamePlay();
    group.TurnStartGamePlay();
    EXPECT_TRUE(group.isMoveReverse());
    group.CheckTriggerCrushSlot(3, 4);
    EXPECT_FALSE(group.IsTriggerOnGamePlay());
    group.CheckTriggerCrushSlot(6, 5);
    EXPECT_TRUE(group.IsTriggerOnGamePlay());
    group.InitForGamePlay();
    EXPECT_FALSE(group.isMoveReverse() || group.IsTriggerOnGamePlay());
}

TEST(GroupRecords, ARotatingGroupCoversItsSquare) {
    struct Case {
        bool grid;
        int size;
        int minX, maxX, minY, maxY;
    };
    // An odd size is centred on (4, 4), so size 3 covers 3 to 5 both ways. The grid form of size 2
    // has no middle cell and covers 3 to 4, with (4, 4) as its highest corner.
    for (const Case& c : {Case{false, 3, 3, 5, 3, 5}, Case{true, 2, 3, 4, 3, 4}}) {
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                // A new group for each cell keeps an earlier hit from showing up in the next
                // answer.
                MapDataRotationSlot group(c.grid, 4, 4, c.size, true);
                group.CheckTriggerCrushSlot(x, y);
                EXPECT_EQ(group.IsTriggerOnGamePlay(), x >= c.minX && x <= c.maxX && y >= c.minY && y <= c.maxY)
                    << c.size << " " << x << "," << y;
            }
        }
    }
}

}  // namespace
