/*
 * Checks the points table, the way a crush turns its base points into score, and how long a text
 * notice holds the board. The table is read straight from ScoreManager; the crush test goes
 * through the board, which adds extra blocks and the combo and passes the result to the game's
 * score.
 */
#include <gtest/gtest.h>

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "play/GameMain.h"
#include "play/ScoreManager.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class Scores : public testing_support::BoardFixture {};

TEST_F(Scores, TheTableGivesEveryKindItsPoints) {
    const ScoreManager& table = *ScoreManager::Instance();
    EXPECT_EQ(table.GetScoreUnit(ScoreType::None), 0);
    EXPECT_EQ(table.GetScoreUnit(ScoreType::Match3), 60);
    EXPECT_EQ(table.GetScoreUnit(ScoreType::MakeItem5x1), 200);
    EXPECT_EQ(table.GetScoreUnit(ScoreType::MixItem5x1to5x1), 800);
    EXPECT_EQ(table.GetScoreUnit(ScoreType::CollectItem), 4000);
}

struct ScoreCase {
    const char* what;
    int combo;
    bool bonusTime;
    int extraBlocks;
    int points;
};

TEST_F(Scores, CrushScoresAddExtraBlocksAndMultiplyByTheComboFromTwo) {
    BuildBoard(BoardRecord({"N1 N2 N3"}));
    const ScoreCase cases[] = {
        {"a first match", 1, false, 0, 60},
        {"the third match of a cascade", 3, false, 0, 180},
        {"during the end-of-level bonus", 3, true, 0, 60},
        {"two extra blocks, then the combo", 2, false, 2, (60 + 40) * 2},
    };
    for (const ScoreCase& c : cases) {
        game().StartCombo();
        for (int i = 0; i < c.combo; ++i) game().IncCombo();
        game().isBonusTime = c.bonusTime;
        // The score runs on from case to case, so each case is measured as a difference.
        const int before = game().Score();
        board().SetScore(1, 0, ScoreType::Match3, 0, c.extraBlocks);
        EXPECT_EQ(game().Score() - before, c.points) << c.what;
    }
    // No score for None or for a cell that does not exist.
    const int before = game().Score();
    board().SetScore(1, 0, ScoreType::None, 0, 0);
    board().SetScore(5, 5, ScoreType::Match3, 0, 0);
    EXPECT_EQ(game().Score(), before);
}

TEST_F(Scores, ATextNoticeKeepsTheBoardBusyWhileItShows) {
    BuildBoard(BoardRecord({"N1 N2 N3"}));
    // The board must be idle first, or animate would count more than the notice.
    ASSERT_TRUE(Settle());
    game().StartRoutine(game().ShowTextEffect(SpawnStringEffectType::TextEffect5Move));
    EXPECT_EQ(game().animate, 1);
    StepSeconds(1.4f);
    EXPECT_FALSE(GameMain::CanIWait());
    StepSeconds(0.2f);
    EXPECT_TRUE(GameMain::CanIWait());
}

}  // namespace
