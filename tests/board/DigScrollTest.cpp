/*
 * Checks how a digging board scrolls: slots shift one line away from the entry edge, the line at
 * the far edge is destroyed, and a new line is read from the layout that follows the window in the
 * level. A scroll step advances the level's line index first and then runs the board's routine
 * over movingSlotTime. The later tests go one level up, to the check that decides whether a scroll
 * is due and to the turn routine that repeats it. The line index shows how many steps have run,
 * and slots are followed by reference to see which moved, stayed or were destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGenerator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/BlockInterface.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

// Nine rows of the code, with a row of other codes at row y.
std::vector<std::string> Rows(const std::string& code, int row = -1, const std::string& rowCode = "") {
    // Rows are built from y 8 down because a record starts with its top row. The default row of -1
    // matches no y, so the other code is then unused.
    std::vector<std::string> rows;
    for (int y = 8; y >= 0; --y) {
        std::string line;
        for (int x = 0; x < 9; ++x) {
            // One step in x changes the colour by one and one step in y by two, modulo 4, so
            // direct neighbours always differ and no line exists at the start. For example (0,0)
            // is N1, (1,0) is N2 and (0,1) is N3.
            const std::string colour = "N" + std::to_string(1 + (x + 2 * y) % 4);
            const std::string& c = y == row ? rowCode : code;
            line += (c.empty() ? colour : c == "piece" ? colour : c) + " ";
        }
        rows.push_back(line);
    }
    return rows;
}

class DigScroll : public testing_support::BoardFixture {
protected:
    // A digging level: the window, then a layout of one board, scrolling in direction.
    MapData& BuildDigging(const std::vector<std::string>& window, const std::vector<std::string>& layout,
                          int direction = 1) {
        auto level = std::make_shared<MapData>();
        level->target = GoalTarget::Digging;
        level->moveCount = 20;
        level->diggingScrollDirection = direction;
        MapData::main = level;
        level->listBoardData = {MapBoardData(BoardRecord(window)), MapBoardData(BoardRecord(layout))};
        level->currentBoardDataIndex = 0;
        Build(level);
        return *level;
    }
    // One scroll step, as the driver runs it, waited for.
    void ScrollOnce() {
        // The index has to advance before the routine runs, in the same order as in the test of a
        // second driver. The wait is the slide time plus 0.1 s, so set movingSlotTime before
        // calling this.
        board().DigAddUpLineDataIndex();
        board().StartRoutine(board().ProcessDigBoard());
        StepSeconds(game().movingSlotTime + 0.1f);
    }
};

TEST_F(DigScroll, DirectionOneMovesEverySlotUpAndFillsTheEntryLine) {
    MapData& level = BuildDigging(Rows("piece"), Rows("O8.H1"));
    game().movingSlotTime = 0.3f;
    // References are held instead of raw pointers so that a destroyed slot can be recognised: top
    // must test false after the step, while bottom must be found one row higher.
    engine::Ref<Slot> bottom = SlotAt(4, 0);
    engine::Ref<Slot> top = SlotAt(4, 8);
    ASSERT_TRUE(bottom && top);
    ScrollOnce();
    EXPECT_EQ(level.currentLineDataIndex, 1);
    EXPECT_EQ(SlotAt(4, 1), bottom.get());
    EXPECT_FALSE(top) << "the leading line is destroyed";
    Slot* entered = SlotAt(4, 0);
    ASSERT_NE(entered, nullptr);
    EXPECT_NE(entered, bottom.get());
    const engine::Vector3 at = entered->transform()->position(), want = board().GetSlotPosition(4, 0);
    EXPECT_NEAR(at.x, want.x, 0.5f);
    EXPECT_NEAR(at.y, want.y, 0.5f);
    ASSERT_NE(board().GetBlock(4, 0), nullptr);
    EXPECT_EQ(board().GetBlock(4, 0)->blockType, IBlockType::Digging_HP1);
    // The model has to agree with the block on the board, since the entered line is written to
    // both.
    EXPECT_EQ(board().boardData->blocks[4][0], IBlockType::Digging_HP1);
    EXPECT_FALSE(board().isProcessDigBoard);
}

TEST_F(DigScroll, TheLeadingEdgeGeneratorPassesOn) {
    // Only the slots of row 8 carry a generator. That row is destroyed by the step, so the slots
    // arriving from row 7 must gain one.
    BuildDigging(Rows("piece", 8, "N1:G"), Rows("O8.H1"));
    game().movingSlotTime = 0.3f;
    ASSERT_NE(SlotAt(4, 8)->GetComponent<SlotGenerator>(), nullptr);
    engine::Ref<Slot> below = SlotAt(4, 7);
    ASSERT_EQ(below->GetComponent<SlotGenerator>(), nullptr);
    ScrollOnce();
    EXPECT_EQ(SlotAt(4, 8), below.get());
    EXPECT_NE(below->GetComponent<SlotGenerator>(), nullptr);
}

TEST_F(DigScroll, ASecondDriverDuringAStepChangesNothing) {
    MapData& level = BuildDigging(Rows("piece"), Rows("O8.H1"));
    game().movingSlotTime = 0.3f;
    board().DigAddUpLineDataIndex();
    board().StartRoutine(board().ProcessDigBoard());
    // The flag is already set when StartRoutine returns, without a frame in between. The second
    // driver starts while it is set and must not advance the index, which stays at 1 instead of 2.
    ASSERT_TRUE(board().isProcessDigBoard);
    board().StartRoutine(board().ProcessDigMoveNextLine());
    StepSeconds(0.5f);
    EXPECT_EQ(level.currentLineDataIndex, 1);
}

TEST_F(DigScroll, TheDiggingCheckByTheFurthestDigBlock) {
    // Dig blocks in row 1 or 2 make a scroll due and row 3 does not; with no dig blocks at all it
    // is due as well. Time and easing are set even when the lines have run out, as the fourth
    // entry shows. The time is a multiple of MOVING_SLOT_TIME.
    const struct {
        int row;  // the dig blocks' row (direction 1: the distance from the entry line)
        bool linesLeft;
        bool due;
        float time;
        engine::Ease ease;
    } rows[] = {
        {1, true, true, 0.3f, engine::Ease::Linear},     {2, true, true, 1.0f, engine::Ease::OutBounce},
        {3, true, false, 1.0f, engine::Ease::OutBounce}, {1, false, false, 0.3f, engine::Ease::Linear},
        {-1, true, true, 0.3f, engine::Ease::Linear},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        MapData& level = BuildDigging(Rows("piece", row.row, "O8.H2"), Rows("O8.H1"));
        if (!row.linesLeft) level.currentLineDataIndex = level.heightDig + 1;
        EXPECT_EQ(game().CheckDiggingCondition(), row.due);
        EXPECT_FLOAT_EQ(game().movingSlotTime, row.time * BoardManager::MOVING_SLOT_TIME);
        EXPECT_EQ(game().movingSlotEase, row.ease);
    }
}

TEST_F(DigScroll, TheDriverEndsOnceTheLinesRunOut) {
    MapData& level = BuildDigging(Rows("piece"), Rows("O8.H1"));
    // heightDig is the last index that still lets the driver advance. It moves the index to
    // heightDig + 1, which means that no lines are left, and ends without shifting a slot.
    level.currentLineDataIndex = level.heightDig;
    engine::Ref<Slot> bottom = SlotAt(4, 0);
    board().StartRoutine(board().ProcessDigMoveNextLine());
    StepSeconds(0.5f);
    EXPECT_EQ(level.currentLineDataIndex, level.heightDig + 1);
    EXPECT_EQ(SlotAt(4, 0), bottom.get());
}

TEST_F(DigScroll, ASettledTurnScrollsWhileDigBlocksLieNearTheEntry) {
    MapData& level = BuildDigging(Rows("piece", 0, "O8.H1"), Rows("piece"));
    engine::Ref<Slot> dug = SlotAt(4, 0);
    // The flag is cleared first, otherwise RunUntil could return before the routine has done
    // anything.
    game().isTurnResultEnd = false;
    game().StartRoutine(game().WaitPlayResult());
    ASSERT_TRUE(RunUntil([&] { return game().isTurnResultEnd; }, 3000));
    // The dig line climbs until it stands three lines from the entry.
    EXPECT_EQ(level.currentLineDataIndex, 3);
    EXPECT_EQ(SlotAt(4, 3), dug.get());
    EXPECT_EQ(board().SearchHighestDigBlock(), 3);
}

TEST_F(DigScroll, ADirectionOutsideOneToFourWarnsAndNeverScrolls) {
    // The capture has to exist before the board is built, because the warning is checked before
    // any turn runs. With direction 1 the same window scrolls three times; here the index stays at
    // 0 and the turn must still end.
    engine::LogCapture log;
    MapData& level = BuildDigging(Rows("piece", 0, "O8.H1"), Rows("piece"), 5);
    EXPECT_TRUE(log.Contains("digging direction 5 is not 1 to 4"));
    engine::Ref<Slot> bottom = SlotAt(4, 0);
    game().isTurnResultEnd = false;
    game().StartRoutine(game().WaitPlayResult());
    ASSERT_TRUE(RunUntil([&] { return game().isTurnResultEnd; }, 3000)) << "the turn ends";
    EXPECT_EQ(level.currentLineDataIndex, 0);
    EXPECT_EQ(SlotAt(4, 0), bottom.get());
}

}  // namespace
