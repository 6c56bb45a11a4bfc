/*
 * Checks the play controller's bookkeeping by setting its public fields or calling its small
 * methods directly, with no level played. The static predicates answer from the busy counters on
 * the current controller, so a test that changes them has to put them back before asking something
 * else. Moves, combo and goals are checked through their stored values and, for the combo, through
 * the recorded sounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/SoundManager.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {

class PlayController : public testing_support::BoardFixture {};

// The first six values are set on the controller, the last four are the answers expected for that
// state.
struct CounterCase {
    int animate, matching, gravity, rolling, milk;
    bool lockDrop;
    bool wait, match, animateOk, fall;
};

TEST_F(PlayController, PredicatesReadTheBusyCounters) {
    const CounterCase cases[] = {
        {0, 0, 0, 0, 0, false, true, true, true, true},    {1, 0, 0, 0, 0, false, false, false, true, false},
        {1, 0, 1, 0, 0, false, false, false, false, true}, {1, 0, 1, 0, 0, true, false, false, false, false},
        {0, 1, 0, 0, 0, false, false, true, false, true},  {0, 0, 0, 1, 0, false, false, false, false, true},
        {0, 0, 0, 0, 1, false, false, true, true, true},
    };
    GameMain& g = game();
    for (const CounterCase& c : cases) {
        g.animate = c.animate;
        g.matching = c.matching;
        g.gravity = c.gravity;
        g.rolling = c.rolling;
        g.fillingMilkEffectCount = c.milk;
        g.isLockDrop = c.lockDrop;
        // Names the failing row by its inputs: one animation and one fall under the drop lock read
        // 10100L.
        const std::string what = std::to_string(c.animate) + std::to_string(c.matching) + std::to_string(c.gravity) +
                                 std::to_string(c.rolling) + std::to_string(c.milk) + (c.lockDrop ? "L" : "");
        EXPECT_EQ(GameMain::CanIWait(), c.wait) << what;
        EXPECT_EQ(GameMain::CanIMatch(), c.match) << what;
        EXPECT_EQ(GameMain::CanIAnimate(), c.animateOk) << what;
        EXPECT_EQ(GameMain::CanIGravity(), c.fall) << what;
    }
    g.animate = g.matching = g.gravity = g.rolling = g.fillingMilkEffectCount = 0;
    g.isLockDrop = false;
    g.isTurnResultEnd = false;
    EXPECT_FALSE(GameMain::CanINextTurn());
    g.isTurnResultEnd = true;
    EXPECT_TRUE(GameMain::CanINextTurn());
}

TEST_F(PlayController, MovesNeverGoBelowZeroAndMovementIdsRise) {
    game().SetMoveCount(-1);
    EXPECT_EQ(game().MoveCount(), 0);
    // The clamp applies to the stored value: 5 more after -1 gives 5, not 4.
    game().IncreaseMoveCount(5);
    EXPECT_EQ(game().MoveCount(), 5);
    const int first = game().GetMovementID();
    EXPECT_EQ(game().GetMovementID(), first + 1);
}

TEST_F(PlayController, TheComboSoundClimbsAndStaysAtTheTenth) {
    game().StartCombo();
    for (int i = 0; i < 12; ++i) game().IncCombo();
    EXPECT_EQ(game().ComboCount(), 12);
    const auto& plays = engine::SoundManager::Recorder();
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().clipName, SoundSFX::dicString().Get(SFXIndex::Combo_10));
    // Twelve calls play twelve sounds, so this index is the first of them; the tenth to twelfth
    // share the last clip.
    EXPECT_EQ(plays[plays.size() - 12].clipName, SoundSFX::dicString().Get(SFXIndex::Combo_1));
}

TEST_F(PlayController, TheGoalsAreMetOnlyOnACollectLevelWithNothingLeft) {
    GameMain& g = game();
    g.isCollectMode = false;
    EXPECT_FALSE(g.IsGameSuccess(false));
    g.isCollectMode = true;
    g.countOfEachTargetCount[3] = 1;
    g.countOfEachTargetCountPreValue[3] = 0;
    // True asks the count that already allows for pieces in flight, false the count of those
    // landed. Success in advance leaves reachedTheTarget unset.
    EXPECT_TRUE(g.IsGameSuccess(true));
    EXPECT_FALSE(g.IsGameSuccess(false));
    EXPECT_FALSE(g.reachedTheTarget);
    g.countOfEachTargetCount[3] = 0;
    EXPECT_TRUE(g.IsGameSuccess(false));
    EXPECT_TRUE(g.reachedTheTarget);
}

}  // namespace
