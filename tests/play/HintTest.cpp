#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/SessionFixture.h"

namespace {
using testing_support::BoardRecord;

// The only move: (3, 0) with (4, 0), which makes a red column at x = 3.
const std::vector<std::string> kOneMove = {"N3:G N1:G N3:G N4:G N2:G", "N1 N2 N2 N4 N3", "N4 N4 N1 N1 N2",
                                           "N2 N2 N3 N1 N3", "N3 N4 N3 N2 N1"};

class Hints : public testing_support::SessionFixture {
protected:
    // Steps until the hint shows, noting how long the board had been idle by then.
    float IdleSecondsAtNextHint(int maxFrames = 2000) {
        const int before = LogCount("ShowHint");
        float idleSince = engine::Time::time();
        for (int i = 0; i < maxFrames && LogCount("ShowHint") == before; ++i) {
            if (!GameMain::CanIWait()) idleSince = engine::Time::time();
            Step();
        }
        return LogCount("ShowHint") > before ? engine::Time::time() - idleSince : -1;
    }
};

TEST_F(Hints, AHintComesAfterSevenAndAHalfSecondsOfIdleBoardOncePerEventCount) {
    StartBoardLevel(BoardRecord(kOneMove), {{"N1", 30}}, 20);
    const float idle = IdleSecondsAtNextHint();
    // 0.5 s of unbroken idle board, then 7 s of idle frames; one frame of slack for the sampling.
    EXPECT_GE(idle, 7.5f - 1.0f / 30);
    EXPECT_LT(idle, 8.0f);
    ASSERT_TRUE(game().bestMove.has_value());
    EXPECT_EQ(game().bestMove->fromX, 3);
    EXPECT_EQ(game().bestMove->toX, 4);
    // The pieces that will form the line wave, and the one moving into it; the piece moving away
    // does not.
    StepFor(0.2f);
    for (auto [x, y] : {std::pair{3, 1}, {3, 2}, {4, 0}})
        EXPECT_GT(ChipAt(x, y)->transform()->localScale().x, Chip::baseScale.x) << x << "," << y;
    EXPECT_EQ(ChipAt(3, 0)->transform()->localScale(), Chip::baseScale);

    StepFor(20);
    EXPECT_EQ(LogCount("ShowHint"), 1);

    // A turn moves the event count on; the next hint waits for the board to be idle again.
    ASSERT_TRUE(WaitReadyForSwap());
    DragToward(3, 0, Side::Right);
    const float again = IdleSecondsAtNextHint(4000);
    EXPECT_GE(again, 7.5f - 1.0f / 30);
    EXPECT_EQ(LogCount("ShowHint"), 2);
}

// A move kept from an earlier hint of the turn gives way once it is no longer a move of the board
// (the board changed without a turn), so the hint never offers a swap the board would not take.
TEST_F(Hints, AKeptMoveThatIsNoLongerAMoveGivesWay) {
    StartBoardLevel(BoardRecord(kOneMove), {{"N1", 30}}, 20);
    ASSERT_TRUE(WaitReadyForSwap());
    const std::vector<GameMain::Move> moves = game().FindMoves(false);
    ASSERT_EQ(moves.size(), 1u);
    game().bestMove = GameMain::Move{0, 4, 1, 4, 3, moves.front().solution};
    const GameMain::Move& chosen = game().ChooseBestMove(moves);
    EXPECT_EQ(chosen, moves.front());
    // A kept move that still is one stays, as it was kept.
    game().bestMove = GameMain::Move{3, 0, 4, 0, 99, std::nullopt};
    EXPECT_EQ(game().ChooseBestMove(moves).potencial, 99);
}

}  // namespace
