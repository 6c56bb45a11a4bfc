#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class BoardBuild : public testing_support::BoardFixture {};

std::string Row(int width, const std::string& cell) {
    std::string row;
    for (int i = 0; i < width; ++i) row += (i ? " " : "") + cell;
    return row;
}

struct ShapeCase {
    const char* name;
    std::vector<std::string> rows;
    engine::Vector3 groupPosition;
};

class BoardShapes : public BoardBuild, public ::testing::WithParamInterface<ShapeCase> {};

// The slot group is centred on the 9 x 9 grid and shifted by the two parity rules: half a cell
// down when the number of cells is even, and to x = 34 when the empty columns on the left and
// on the right differ by an odd number.
TEST_P(BoardShapes, GroupShiftFollowsTheCellCountAndTheEmptyColumns) {
    BuildBoard(BoardRecord(GetParam().rows));
    const engine::Vector3 group = board().slotGroup->transform()->position();
    EXPECT_FLOAT_EQ(group.x, GetParam().groupPosition.x);
    EXPECT_FLOAT_EQ(group.y, GetParam().groupPosition.y);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BoardShapes,
    ::testing::Values(
        ShapeCase{"FullBoard", std::vector<std::string>(9, Row(9, "R")), {0, 0, 0}},
        ShapeCase{"FullBoardMinusACorner",
                  [] {
                      auto rows = std::vector<std::string>(9, Row(9, "R"));
                      rows[0] = "0 " + Row(8, "R");
                      return rows;
                  }(),
                  {0, -34, 0}},
        ShapeCase{"TwoEmptyColumnsOnTheLeft", std::vector<std::string>(3, "0 0 " + Row(7, "R")), {0, 0, 0}},
        ShapeCase{"OneEmptyColumnOnTheLeft", std::vector<std::string>(3, "0 " + Row(8, "R")), {34, -34, 0}},
        ShapeCase{"ThreeByThreeInTheCorner", std::vector<std::string>(3, Row(3, "R")), {0, 0, 0}},
        ShapeCase{"FourWideIsOffByHalfACell", std::vector<std::string>(3, Row(4, "R")), {34, -34, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardBuild, SlotsAreNamedKeyedAndPlacedByTheirCell) {
    // A ring of 8 cells with a hole in its middle: an even count, so half a cell down.
    BuildBoard(BoardRecord({"R R R", "R 0 R", "R R R"}));
    EXPECT_EQ(board().slots.size(), 8u);
    EXPECT_EQ(SlotAt(1, 1), nullptr);
    EXPECT_EQ(board().GetSlot(-1, 0), nullptr);
    EXPECT_EQ(board().GetSlot(9, 0), nullptr);
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 3; ++y) {
            if (x == 1 && y == 1) continue;
            Slot* slot = SlotAt(x, y);
            ASSERT_NE(slot, nullptr) << x << "," << y;
            EXPECT_EQ(slot->gameObject()->name(), "Slot_" + std::to_string(x) + "x" + std::to_string(y));
            EXPECT_EQ(board().slots.at(x * 9 + y).get(), slot);
            EXPECT_EQ(slot->transform()->parent(), board().slotGroup->transform());
            const engine::Vector3 local = slot->transform()->localPosition();
            EXPECT_FLOAT_EQ(local.x, (x - 4) * 68.0f);
            EXPECT_FLOAT_EQ(local.y, (y - 4) * 68.0f);
            const engine::Vector3 world = board().GetSlotPosition(x, y);
            EXPECT_FLOAT_EQ(slot->transform()->position().y, world.y);
        }
    }
    // Positions exist for any cell, on the board or not.
    EXPECT_FLOAT_EQ(board().GetSlotPosition(4, 9).y, 5 * 68.0f - 34.0f);
    EXPECT_FLOAT_EQ(board().GetSlotPosition(-1, 0).x, -5 * 68.0f);
}

TEST_F(BoardBuild, FirstPiecesComeFromTheBoardModel) {
    // N1..N6 are colours 0..5; E is an empty cell; N3H a yellow horizontal line bomb.
    BuildBoard(BoardRecord({"N1 N2 N3", "N4 E N6", "N5 N3H N2"}));
    EXPECT_EQ(Colours(0, 0, 2, 2), "012/3.5/421");
    EXPECT_EQ(ChipAt(1, 0)->chipType, ChipType::HBomb);
    EXPECT_EQ(ChipAt(1, 0)->gameObject()->name(), "ColorHBombYellow");
    EXPECT_EQ(ChipAt(0, 2)->gameObject()->name(), "Chip_Red");
    // The chip grid of the model follows the holders.
    EXPECT_EQ(board().boardData->chips[1][1], -1);
    EXPECT_EQ(board().boardData->chips[2][2], 2);
    ASSERT_TRUE(Settle());
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (Chip* chip = ChipAt(x, y)) {
                EXPECT_FALSE(chip->move);
            }
}

TEST_F(BoardBuild, GeneratorsAreMadeFromTheDropTables) {
    BuildBoard(BoardRecord({"R:G R R:GS", "R R R"}));
    EXPECT_NE(SlotAt(0, 1)->GetComponent<SlotGenerator>(), nullptr);
    EXPECT_NE(SlotAt(2, 1)->GetComponent<SlotGenerator>(), nullptr);
    EXPECT_EQ(SlotAt(1, 1)->GetComponent<SlotGenerator>(), nullptr);
    EXPECT_TRUE(SlotAt(0, 1)->generator);
    EXPECT_FALSE(SlotAt(1, 1)->generator);
}

TEST_F(BoardBuild, AShippedLevelsFirstBoardStands) {
    BuildShippedLevel(1);
    // Level 1: seven columns of seven cells, the top row generators.
    EXPECT_EQ(board().slots.size(), 49u);
    ASSERT_TRUE(Settle());
    int pieces = 0;
    for (const auto& [key, slot] : board().slots)
        if (slot->GetChip()) ++pieces;
    EXPECT_EQ(pieces, 49);
    EXPECT_EQ(game().MoveCount(), 30);
    EXPECT_TRUE(game().isPlaying);
    EXPECT_TRUE(game().enabled());
}

TEST_F(BoardBuild, RemoveBoardReturnsEveryPooledObjectOfTheBoard) {
    BuildBoard(BoardRecord({"R R R", "R R R"}));
    ASSERT_TRUE(Settle());
    engine::SpawnPool* blocks = GamePools::PoolGameBlocks();
    ASSERT_EQ(blocks->spawned().size(), 6u);
    // A piece carried under a slot by an effect of the GamePlaying pool goes back as well.
    engine::SpawnPool* playing = GamePools::PoolGamePlaying();
    engine::Transform* carried = playing->Spawn("SlotEmpty", SlotAt(0, 0)->transform());
    ASSERT_NE(carried, nullptr);
    board().RemoveBoard();
    EXPECT_TRUE(blocks->spawned().empty());
    EXPECT_TRUE(playing->spawned().empty());
    Step();
    EXPECT_EQ(board().slotGroup.get(), nullptr);
    // The next board takes its pieces from the same instances.
    board().CreateBoard();
    EXPECT_EQ(blocks->spawned().size(), 6u);
}

TEST_F(BoardBuild, ABoardBuiltFromPiecesBackInThePoolHasEveryPiece) {
    // Pieces of the first board come back from the pool for the second; none of them still
    // belongs to a cell of the first.
    BuildBoard(BoardRecord({"N1 N1 N1"}));
    ASSERT_TRUE(Settle());
    BuildBoard(BoardRecord({"N1 N1 N1 N1 N1"}));
    EXPECT_EQ(Colours(0, 0, 4, 0), "00000");
    for (int x = 0; x < 5; ++x) EXPECT_EQ(board().boardData->chips[x][0], 0);
}

// A board rebuilt between two frames, as the next board of a level is: the old board's
// generators stand over empty cells, yet none of them runs another frame into the new board's
// cells, and every piece out of the pool sits in a cell of the new board.
TEST_F(BoardBuild, TheOldBoardsGeneratorsStopWhenTheBoardIsRebuilt) {
    BuildBoard(BoardRecord({"E:G E:G E:G", "N1 N2 N3"}));
    ASSERT_TRUE(SlotAt(0, 1)->generator);
    ASSERT_EQ(ChipAt(0, 1), nullptr);
    BuildBoard(BoardRecord({"N4:G N5:G N6:G", "N1 N2 N3"}));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Colours(0, 0, 2, 1), "345/012");
    const std::vector<engine::Transform*> spawned = GamePools::PoolGameBlocks()->spawned();
    EXPECT_EQ(spawned.size(), 6u);
    for (engine::Transform* t : spawned) {
        const Chip* chip = t->GetComponent<Chip>();
        const Slot* cell = chip ? chip->HolderCell() : nullptr;
        ASSERT_NE(cell, nullptr) << t->gameObject()->name();
        EXPECT_EQ(cell, SlotAt(cell->x, cell->y)) << t->gameObject()->name();
    }
}

TEST_F(BoardBuild, TheFirstBoardResetsTheLevelAndEveryBoardCountsAnEvent) {
    MapData& level = BuildBoard(BoardRecord({"R R R"}), GoalTarget::Score, 17);
    EXPECT_EQ(game().MoveCount(), 17);
    EXPECT_EQ(game().eventCount, 1);
    game().SetScore(500);
    level.moveCount = 5;
    board().CurrentMapIndex = 1;
    board().CreateBoard();
    // A later board resets only the board state.
    EXPECT_EQ(game().Score(), 500);
    EXPECT_EQ(game().MoveCount(), 17);
    EXPECT_EQ(game().eventCount, 2);
}

}  // namespace
