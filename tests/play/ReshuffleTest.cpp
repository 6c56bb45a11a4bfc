#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/SessionFixture.h"

namespace {
using testing_support::BoardRecord;

class Reshuffle : public testing_support::SessionFixture {
protected:
    // The colour ids of the plain pieces, sorted.
    std::vector<int> PlainColours() {
        std::vector<int> colours;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (const Chip* chip = ChipAt(x, y); chip && chip->chipType == ChipType::SimpleChip)
                    colours.push_back(chip->id);
        std::sort(colours.begin(), colours.end());
        return colours;
    }
};

TEST_F(Reshuffle, ABoardWithoutAMoveIsReshuffledIntoOneWithAMoveAndNoLine) {
    // No swap makes a line; the line bomb in the corner has no partner to combine with.
    const std::vector<std::string> stuck = {"N3 N1 N3 N4 N2H", "N1 N2 N2 N4 N3", "N4 N4 N1 N1 N2", "N2 N2 N3 N1 N3",
                                            "N3 N4 N3 N2 N4"};
    StartBoardLevel(BoardRecord(stuck), {{"N1", 30}}, 20);
    const std::vector<int> before = PlainColours();
    const Chip* special = ChipAt(4, 4);
    ASSERT_NE(special, nullptr);
    ASSERT_TRUE(RunUntil([&] { return game().shuffleOccurredCount == 1; }, 600));
    EXPECT_TRUE(game().isPlaying);
    EXPECT_FALSE(game().FindMoves(false).empty());
    EXPECT_TRUE(game().FindSolutions().empty());
    EXPECT_EQ(PlainColours(), before);
    // The special piece keeps its cell; every piece stands on its cell again.
    EXPECT_EQ(ChipAt(4, 4), special);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(ChipAt(x, y)->transform()->position(), SlotAt(x, y)->transform()->position()) << x << "," << y;
    // Nothing on the board matched: no score, no move used.
    EXPECT_EQ(game().Score(), 0);
    EXPECT_EQ(game().MoveCount(), 20);
    StepFor(3);
    EXPECT_EQ(game().shuffleOccurredCount, 1);
}

TEST_F(Reshuffle, ABoardThatCanNeverHaveAMoveEndsTheLevelAfter1001Rounds) {
    // Three cells in a row, two of one colour: no arrangement has a move.
    StartBoardLevel(BoardRecord({"N1 N1 N2"}), {{"N1", 30}}, 20);
    const int events = game().eventCount;
    ASSERT_TRUE(RunUntil([&] { return log->Count("ResultGameLose") > 0; }, 600));
    EXPECT_EQ(LogCount("ResultGameLose : ShuffleLimit"), 1);
    EXPECT_EQ(game().eventCount - events, 1001);
    EXPECT_FALSE(game().isPlaying);
    EXPECT_EQ(game().shuffleOccurredCount, 0);
    StepFor(3);
    EXPECT_EQ(log->Count("ResultGameLose"), 1);
}

TEST_F(Reshuffle, APairOfSpecialPiecesThatCombineCountsAsAMove) {
    const std::vector<std::string> stuckButForThePair = {"N3 N1 N3 N4 N2H", "N1 N2 N2 N4 N3V", "N4 N4 N1 N1 N2",
                                                         "N2 N2 N3 N1 N3", "N3 N4 N3 N2 N4"};
    StartBoardLevel(BoardRecord(stuckButForThePair), {{"N1", 30}}, 20);
    StepFor(5);
    EXPECT_EQ(game().shuffleOccurredCount, 0);
    const auto moves = game().FindMoves(false);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FALSE(moves[0].solution.has_value());
    EXPECT_EQ(SoundPlays(SFXIndex::Shuffle), 0);
}

}  // namespace
