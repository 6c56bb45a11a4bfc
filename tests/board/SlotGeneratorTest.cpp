#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotTeleport.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class Generators : public testing_support::BoardFixture {
protected:
    // A column of three empty cells under a generator at (0, 2).
    void BuildColumn(const std::string& generator, const std::string& drop) {
        BuildBoard(BoardRecord({"E:" + generator, "E", "E"}, drop));
    }
    // Empties the column and lets the generator fill it again; the pieces bottom up.
    std::vector<const Chip*> Refill() {
        for (int y = 0; y < 3; ++y)
            if (Chip* chip = ChipAt(0, y)) chip->HideChip(false);
        EXPECT_TRUE(Settle());
        return {ChipAt(0, 0), ChipAt(0, 1), ChipAt(0, 2)};
    }
};

TEST_F(Generators, ADropListIsPlayedOnceInOrderThenPiecesAreRandom) {
    // Red, orange, a random colour, yellow, green, blue, purple.
    BuildColumn("G", "02=N1:N2:0:N3:N4:N5:N6");
    ASSERT_TRUE(Settle());
    // The first piece falls to the bottom.
    EXPECT_EQ(Colours(0, 0, 0, 2), std::string(1, char('0' + ChipAt(0, 2)->id)) + "/1/0");
    EXPECT_EQ(Colours(0, 0, 0, 1), "1/0");
    Refill();
    EXPECT_EQ(Colours(0, 0, 0, 2), "4/3/2");
    const auto last = Refill();
    EXPECT_EQ(last[0]->id, 5);
    // After the seventh entry the board's drop colours (red to green by default) take over.
    for (int round = 0; round < 5; ++round)
        for (const Chip* chip : Refill()) {
            EXPECT_GE(chip->id, 0);
            EXPECT_LE(chip->id, 3);
        }
}

TEST_F(Generators, SpecialDropsFollowTheirWeights) {
    struct Case {
        const char* drop;
        // Pieces of each kind and colour over 60 pieces, within the tolerance.
        std::map<std::pair<ChipType, int>, int> expected;
        int tolerance;
    };
    const Case cases[] = {
        // Only the orange bomb has weight.
        {"GS|02=N1-0:N2B-3", {{{ChipType::SimpleBomb, 1}, 60}}, 0},
        // A quarter red pieces, three quarters blue vertical line bombs.
        {"GS|02=N1-1:N5V-3", {{{ChipType::SimpleChip, 0}, 15}, {{ChipType::VBomb, 4}, 45}}, 10},
    };
    for (const Case& c : cases) {
        BuildColumn("GS", c.drop);
        ASSERT_TRUE(Settle());
        std::map<std::pair<ChipType, int>, int> seen;
        for (int round = 0; round < 20; ++round)
            for (const Chip* chip : Refill()) ++seen[{chip->chipType, chip->id}];
        for (const auto& [kind, count] : c.expected)
            EXPECT_NEAR(seen[kind], count, c.tolerance) << c.drop << " kind " << int(kind.first) << " " << kind.second;
        int total = 0;
        for (const auto& [kind, count] : seen) total += count;
        EXPECT_EQ(total, 60) << c.drop;
    }
}

TEST_F(Generators, ASpecialListWithoutWeightsMakesPlainPieces) {
    BuildColumn("GS", "");
    ASSERT_TRUE(Settle());
    for (const Chip* chip : Refill()) EXPECT_EQ(chip->chipType, ChipType::SimpleChip);
}

TEST_F(Generators, NewPiecesEnterInAClosedColumn) {
    BuildColumn("G", "");
    // When the first piece passes on below, the next one starts behind it at its speed.
    ASSERT_TRUE(RunUntil([&] { return ChipAt(0, 1) && ChipAt(0, 2); }, 200));
    const Chip* first = ChipAt(0, 1);
    const Chip* second = ChipAt(0, 2);
    EXPECT_GT(second->velocity, 300);
    EXPECT_NEAR(second->velocity, first->velocity, 41);
    EXPECT_TRUE(Settle());
}

TEST(SlotTeleportNumbers, RunTwelveToARowFromOne) {
    EXPECT_EQ(SlotTeleport::ConvertIDtoPosition(1), (int2{0, 0}));
    EXPECT_EQ(SlotTeleport::ConvertIDtoPosition(13), (int2{0, 1}));
    EXPECT_EQ(SlotTeleport::ConvertIDtoPosition(12), (int2{11, 0}));
}

TEST_F(Generators, ATeleportMovesASettledPiece) {
    // Two separate columns; the bottom of the left one sends its pieces to the right one.
    auto level = std::make_shared<MapData>();
    level->listBoardData = {MapBoardData(BoardRecord({"N2 0 0", "N1 0 E"}))};
    level->listBoardData[0].teleport[0][0] = 3;  // cell (2, 0)
    Build(level);
    Chip* bottom = ChipAt(0, 0);
    Chip* above = ChipAt(0, 1);
    ASSERT_TRUE(RunUntil([&] { return ChipAt(2, 0) == bottom; }, 100));
    ASSERT_TRUE(Settle());
    // The piece above fell into the entrance, and the occupied target keeps it there.
    StepSeconds(1);
    EXPECT_EQ(ChipAt(2, 0), bottom);
    EXPECT_EQ(ChipAt(0, 0), above);
    EXPECT_EQ(bottom->transform()->position(), SlotAt(2, 0)->transform()->position());
}

}  // namespace
