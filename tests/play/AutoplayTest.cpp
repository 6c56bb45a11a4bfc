// Every shipped level played headless by the hint's choice of move, turn after turn, with a few
// seeds: a level that no seed wins is too hard for its moves, or something in play is broken.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/ServerDataTable.h"
#include "tests/support/game/SessionFixture.h"

namespace {

constexpr std::uint32_t kSeeds[] = {7, 1001, 4242};
// The levels are spread over a few shards so that the test runner can play them side by side.
constexpr int kShards = 4;
// Several times the frames of the longest play so far (about 3200).
constexpr int kMaxFrames = 20000;
#if defined(__SANITIZE_ADDRESS__)
// Sanitized builds run many times slower: there the seeds are played only until one wins.
constexpr bool kPlayEverySeed = false;
#else
constexpr bool kPlayEverySeed = true;
#endif

class Autoplay : public testing_support::SessionFixture, public ::testing::WithParamInterface<int> {
protected:
    // One play of the level on a fresh engine seeded so; gives whether it was won and adds a line
    // on how it went to outcomes.
    bool PlayWithSeed(int gid, std::uint32_t seed, std::string& outcomes) {
        TearDown();
        config.seed = seed;
        SetUp();
        StartShippedLevel(gid);
        AutoPlayer player;
        const AutoPlayer::Outcome outcome = player.Play(kMaxFrames);
        outcomes += "  seed " + std::to_string(seed) + ": ";
        switch (outcome) {
            case AutoPlayer::Outcome::Won:
                outcomes += "won with " + std::to_string(game().MoveCount()) + " moves left";
                break;
            case AutoPlayer::Outcome::Lost:
                outcomes += "lost (" + player.lossReason() + "), goals left: " + game().GetGoalCount();
                break;
            case AutoPlayer::Outcome::Playing:
                outcomes += "unfinished";
                break;
            case AutoPlayer::Outcome::Stuck:
                outcomes += "stuck";
                break;
        }
        outcomes += ", " + std::to_string(player.movesDragged()) + " moves dragged in " +
                    std::to_string(player.frames()) + " frames\n";
        return outcome == AutoPlayer::Outcome::Won;
    }
};

TEST_P(Autoplay, EveryLevelIsWonByTheBestMoveEveryTurnForSomeSeed) {
    const std::vector<int> levels = ShippedLevelsOfShard(GetParam(), kShards);
    ASSERT_FALSE(levels.empty());
    for (const int gid : levels) {
        std::string outcomes;
        bool won = false;
        for (const std::uint32_t seed : kSeeds) {
            won = PlayWithSeed(gid, seed, outcomes) || won;
            if (won && !kPlayEverySeed) break;
        }
        EXPECT_TRUE(won) << "level " << gid << " is won by no seed:\n" << outcomes;
    }
}

// A board that takes no swap (here: bottles still spewing, for good): the player's drags move
// nothing on, and it stops after so many of them in a row rather than play out its frames.
class StuckPlay : public testing_support::SessionFixture {};

TEST_F(StuckPlay, APlayThatMovesNothingOnIsStuckNotLost) {
    const auto record = testing_support::BoardRecord(
        {"N3:G N1:G N3:G N4:G N2:G", "N1 N2 N2 N4 N3", "N4 N4 N1 N1 N2", "N2 N2 N3 N1 N3", "N3 N4 N3 N2 N1"});
    StartBoardLevel(record, {{"N1", 30}}, 20);
    game().canBombCandyFactory = true;
    AutoPlayer player;
    EXPECT_EQ(player.Play(kMaxFrames * 2), AutoPlayer::Outcome::Stuck);
    EXPECT_EQ(player.movesDragged(), AutoPlayer::kMaxDragsWithoutProgress);
    EXPECT_EQ(game().MoveCount(), 20);
    EXPECT_TRUE(player.lossReason().empty());
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, Autoplay, ::testing::Range(0, kShards),
                         [](const auto& info) { return "Shard" + std::to_string(info.param); });

}  // namespace
