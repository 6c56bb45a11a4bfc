/*
 * Plays whole turns on a small board and checks how a turn ends: in a win, in a loss or with the
 * board ready again. Each test starts a level with chosen goals and moves, makes the one red swap
 * and steps until a count, a log line or a sound shows the next stage. The order matters, since
 * goals, moves and results change at different moments of the same turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "engine/io/Application.h"
#include "frame/GlobalSetting.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/SessionFixture.h"

namespace {
using testing_support::BoardRecord;

// A 5 x 5 board with generators on top. The swap of (2, 1) and (3, 1) makes the only red line.
const std::vector<std::string> kOneRedSwap = {"N2:G N3:G N4:G N2:G N3:G", "N3 N4 N2 N3 N4", "N4 N2 N3 N4 N2",
                                              "N1 N1 N3 N1 N2", "N2 N3 N4 N2 N3"};

class SessionLoop : public testing_support::SessionFixture {
protected:
    // Waits first, because a drag is meant for a board that is ready to take a swap. The N3 at (2,
    // 1) changes places with the N1 at (3, 1), which puts three N1 at x = 0 to 2.
    void SwapForTheRedLine() {
        ASSERT_TRUE(WaitReadyForSwap());
        DragToward(2, 1, Side::Right);
    }
};

TEST_F(SessionLoop, AGoalMetOnTheLastMoveWinsOnceTheFlyingPiecesHaveLanded) {
    StartBoardLevel(BoardRecord(kOneRedSwap), {{"N1", 3}}, 1);
    EXPECT_EQ(game().countOfEachTargetCount[0], 3);
    EXPECT_TRUE(game().isCollectMode);
    SwapForTheRedLine();
    ASSERT_TRUE(RunUntil([&] { return game().countOfEachTargetCountPreValue[0] == 0; }, 200));
    // The three pieces are in flight: no win yet, and no loss although no move is left.
    EXPECT_EQ(game().countOfEachTargetCount[0], 3);
    EXPECT_EQ(game().throwingCollectItemCount, 3);
    EXPECT_EQ(LogCount("ResultGameWin"), 0);
    ASSERT_TRUE(RunUntil([&] { return LogCount("ResultGameWin") > 0; }, 600));
    EXPECT_EQ(game().countOfEachTargetCount[0], 0);
    EXPECT_EQ(game().throwingCollectItemCount, 0);
    StepFor(5);
    EXPECT_EQ(LogCount("ResultGameWin"), 1);
    EXPECT_EQ(log->Count("ResultGameLose"), 0);
    // Three collected goal objects at 4000 each and the line's 60.
    EXPECT_EQ(game().Score(), 3 * 4000 + 60);
}

struct LossCase {
    const char* what;
    int firstStar;
    const char* expected;
};

TEST_F(SessionLoop, TheLastMoveWithTheGoalOpenLosesWithOrWithoutAStar) {
    // The red line alone is worth 60, so the second case reaches its star and the first stays far
    // below 100000. The goal of 10 stays open in both, and only the logged reason differs.
    const LossCase cases[] = {{"below the first star", 100000, "ResultGameLose : ScoreNoStar"},
                              {"at the first star", 60, "ResultGameLose : MissionFailed"}};
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartBoardLevel(BoardRecord(kOneRedSwap), {{"N1", 10}}, 1, c.firstStar);
        SwapForTheRedLine();
        ASSERT_TRUE(RunUntil([&] { return log->Count("ResultGameLose") > 0; }, 1500));
        EXPECT_EQ(game().MoveCount(), 0);
        EXPECT_EQ(LogCount(c.expected), 1);
        EXPECT_TRUE(game().waitContinue);
        StepFor(3);
        EXPECT_EQ(log->Count("ResultGameLose"), 1);
        EXPECT_EQ(LogCount("ResultGameWin"), 0);
        // A fresh session per case starts the log counts from zero. The last SetUp leaves a
        // session for the TearDown that the test framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(SessionLoop, AMoveIsUsedAsSoonAsTheSwapMatchesAndTheFiveMovesNoticeFollowsTheSettledTurn) {
    // Six moves leave 5 after the swap and bring the notice; seven leave 6 and must not.
    for (int moves : {6, 7}) {
        SCOPED_TRACE(moves);
        StartBoardLevel(BoardRecord(kOneRedSwap), {{"N1", 30}}, moves);
        EXPECT_EQ(engine::Application::targetFrameRate(), GlobalSetting::LOW_FPS);
        SwapForTheRedLine();
        ASSERT_TRUE(RunUntil([&] { return game().MoveCount() == moves - 1; }, 100));
        EXPECT_FALSE(game().isTurnResultEnd);
        EXPECT_EQ(engine::Application::targetFrameRate(), GlobalSetting::FPS);
        // Stops at whichever comes first. With six moves that is the notice's sound, before the
        // turn has ended; with seven the turn ends without it.
        ASSERT_TRUE(RunUntil([&] { return SoundPlays(SFXIndex::SlidePopupShow) > 0 || game().isTurnResultEnd; }, 900));
        // The notice comes only on an idle board, after the cascade of the turn that left 5 moves.
        EXPECT_EQ(SoundPlays(SFXIndex::SlidePopupShow), moves == 6 ? 1 : 0);
        if (moves == 6) {
            EXPECT_FALSE(game().isTurnResultEnd);
            EXPECT_EQ(game().gravity + game().matching, 0);
        }
        ASSERT_TRUE(RunUntil([&] { return game().isTurnResultEnd; }, 600));
        EXPECT_EQ(engine::Application::targetFrameRate(), GlobalSetting::LOW_FPS);
        TearDown();
        SetUp();
    }
}

}  // namespace
