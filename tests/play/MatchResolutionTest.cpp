#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/MatchRunGrid.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timing.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class MatchResolution : public testing_support::BoardFixture {
protected:
    bool Gone(const Chip* chip) const { return chip->destroing || !chip->gameObject()->activeSelf(); }
    // How many times the resolution reads the board's grid over a second of frames.
    std::uint64_t ReadsInASecond() {
        const std::uint64_t before = MatchRunGrid::Reads();
        StepSeconds(1);
        return MatchRunGrid::Reads() - before;
    }
    // Steps until the board has stayed idle for half a second: a refill comes a frame or two
    // after the last fall.
    bool SettleFully() {
        int idle = 0;
        return RunUntil([&] { return (idle = GameMain::CanIWait() ? idle + 1 : 0) >= FPS / 2; }, 1500);
    }
};

struct SpecialCase {
    const char* what;
    std::vector<std::string> rows;
    // Where the special piece is born and what it is.
    int x, y;
    ChipType kind;
    int colour;
    int score;
};

// Ready lines on a still board: every matched piece carries movement id 0, so the special
// piece is born in the first cell of the scan order from the analysed cell (right, left, up,
// down, the cell itself).
TEST_F(MatchResolution, LinesMakeTheirSpecialPieceAtTheMakerCell) {
    const SpecialCase cases[] = {
        {"a row of three", {"N2 N3 N2", "N1 N1 N1"}, 1, 0, ChipType::None, -1, 60},
        {"a row of four: a vertical line bomb", {"N2 N3 N2 N3", "N1 N1 N1 N1"}, 1, 0, ChipType::VBomb, 0, 180},
        {"a column of four: a horizontal line bomb",
         {"N5 N2", "N5 N3", "N5 N2", "N5 N3"},
         0,
         1,
         ChipType::HBomb,
         4,
         180},
        {"a row of five: a rainbow bomb", {"N2 N3 N2 N3 N2", "N4 N4 N4 N4 N4"}, 1, 0, ChipType::RainbowBomb, -1, 280},
        {"an L of three and three: a bomb", {"N1 N2 N3", "N1 N3 N2", "N1 N1 N1"}, 1, 0, ChipType::SimpleBomb, 0, 280},
        {"a T of four and three: a bomb",
         {"N3 N1 N2 N3", "N2 N1 N3 N2", "N1 N1 N1 N1"},
         2,
         0,
         ChipType::SimpleBomb,
         0,
         200 + 5 * 20},
    };
    for (const SpecialCase& c : cases) {
        BuildBoard(BoardRecord(c.rows));
        ASSERT_TRUE(Settle()) << c.what;
        game().StartCombo();
        const int before = game().Score();
        StartMatchResolution();
        Step();
        EXPECT_EQ(game().Score() - before, c.score) << c.what;
        if (c.kind == ChipType::None) {
            for (int x = 0; x < 3; ++x) EXPECT_TRUE(ChipAt(x, 0)->destroing) << c.what;
        } else {
            const Chip* made = ChipAt(c.x, c.y);
            ASSERT_NE(made, nullptr) << c.what;
            EXPECT_EQ(made->chipType, c.kind) << c.what;
            EXPECT_EQ(made->id, c.colour) << c.what;
            EXPECT_FALSE(made->destroing) << c.what;
        }
        ASSERT_TRUE(Settle()) << c.what;
        engine::Timing::KillAll();
    }
}

TEST_F(MatchResolution, OneMatchIsResolvedPerFrame) {
    // Two separate lines: the one found first in column order goes first.
    BuildBoard(BoardRecord({"N3 N3 N3", "N2 N4 N2", "N1 N1 N1"}));
    ASSERT_TRUE(Settle());
    Chip* red = ChipAt(0, 0);
    Chip* yellow = ChipAt(0, 2);
    // The resolution runs at once when started, then once a frame.
    StartMatchResolution();
    EXPECT_TRUE(Gone(red));
    EXPECT_FALSE(Gone(yellow));
    Step();
    EXPECT_TRUE(Gone(yellow));
}

TEST_F(MatchResolution, ACascadeScoresWithTheComboMultiplier) {
    // Crushing the red row lets the two oranges above fall onto the third: 60, then 60 x 2.
    BuildBoard(BoardRecord({"N2 N6 N5", "N2 N5 N6", "N1 N1 N1", "N2 N3 N4"}));
    ASSERT_TRUE(Settle());
    game().StartCombo();
    StartMatchResolution();
    ASSERT_TRUE(Settle());
    StepSeconds(0.5f);
    EXPECT_EQ(game().ComboCount(), 2);
    EXPECT_EQ(game().Score(), 60 + 120);
}

TEST_F(MatchResolution, ALineBombHitAlongItsOwnLineGoesOffAcrossIt) {
    BuildBoard(BoardRecord({"N3 N4 N3", "N4 N3 N4", "N1H N5 N2H"}));
    ASSERT_TRUE(Settle());
    Chip* aboveRight = ChipAt(2, 2);
    Chip* aboveLeft = ChipAt(0, 2);
    // The red line bomb goes off along the row; its blast reaches the orange one travelling right.
    board().SlotCrush(0, 0, false, ScoreType::None, true, 0, -1, Side::Null, false, -1);
    StepSeconds(1);
    EXPECT_TRUE(Gone(aboveRight));
    EXPECT_FALSE(Gone(aboveLeft));
}

TEST_F(MatchResolution, ABombBlastsEveryCellWithinTwoSteps) {
    std::vector<std::string> rows(5, "N3 N4 N3 N4 N3");
    rows[1] = rows[3] = "N4 N3 N4 N3 N4";
    rows[2] = "N3 N4 N2B N4 N3";
    BuildBoard(BoardRecord(rows));
    ASSERT_TRUE(Settle());
    std::vector<std::pair<Chip*, bool>> pieces;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) pieces.emplace_back(ChipAt(x, y), std::abs(x - 2) + std::abs(y - 2) <= 2);
    board().SlotCrush(2, 2, false, ScoreType::None, true, 0, -1, Side::Null, false, -1);
    StepSeconds(0.5f);
    int crushed = 0;
    for (const auto& [chip, inside] : pieces) {
        EXPECT_EQ(Gone(chip), inside);
        crushed += Gone(chip);
    }
    EXPECT_EQ(crushed, 13);
}

// The resolution reads a still board once, then not again until something on it changes.
TEST_F(MatchResolution, AStillBoardIsReadAgainOnlyOnceItChanged) {
    // Moving (0, 2) right makes a column of N1 at x = 1.
    BuildBoard(BoardRecord({"N1 N2 N1", "N2 N1 N3", "N3 N1 N2"}));
    ASSERT_TRUE(Settle());
    StartMatchResolution();
    Step();
    EXPECT_EQ(ReadsInASecond(), 0u);

    // A swap: the board is read while it moves and its new line is matched.
    const std::uint64_t beforeSwap = MatchRunGrid::Reads();
    Chip* moved = ChipAt(0, 2);
    DragToward(0, 2, Side::Right);
    ASSERT_TRUE(RunUntil([&] { return Gone(moved); }, 100));
    ASSERT_TRUE(SettleFully());
    EXPECT_GT(MatchRunGrid::Reads(), beforeSwap);
    EXPECT_GT(game().Score(), 0);
    EXPECT_EQ(ReadsInASecond(), 0u);

    // A crush of one cell, as a hammer gives: the pieces above fall and the board is read again.
    const int scored = game().Score();
    const std::uint64_t beforeCrush = MatchRunGrid::Reads();
    board().SlotCrush(1, 0, false, ScoreType::None, true, 0, -1, Side::Null, false, -1);
    ASSERT_TRUE(SettleFully());
    EXPECT_GT(MatchRunGrid::Reads(), beforeCrush);
    EXPECT_GE(game().Score(), scored);
    EXPECT_EQ(ReadsInASecond(), 0u);
}

// A piece freed where it stands moves nothing on the board: its line is still matched on the
// next frame.
TEST_F(MatchResolution, ALockedPieceFreedInPlaceIsMatchedOnTheNextFrame) {
    BuildBoard(BoardRecord({"N2 N3 N2", "N1 N1 N1"}));
    ASSERT_TRUE(Settle());
    Chip* middle = ChipAt(1, 0);
    middle->SetCanMove(false);
    StartMatchResolution();
    Step();
    EXPECT_EQ(ReadsInASecond(), 0u);
    EXPECT_FALSE(Gone(ChipAt(0, 0)));
    middle->SetCanMove(true);
    Step();
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(ChipAt(x, 0) == nullptr || Gone(ChipAt(x, 0))) << x;
}

}  // namespace
