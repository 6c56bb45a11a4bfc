#include <gtest/gtest.h>

#include <cstdint>

#include "tools/level_report/LevelPlay.h"
#include "tools/level_report/PlayDigest.h"

namespace {

// The digest follows the play frame by frame: the same level and seed give the same digest, a
// play that goes another way (another seed, another level) another one, and a level the tables
// do not hold none.
TEST(PlayDigest, TheSamePlayGivesTheSameDigestAndAnotherPlayAnother) {
    const std::uint32_t seed = LevelPlay::Seed(0);
    const std::uint64_t first = PlayDigest::OfShipped(1, seed, LevelPlay::kMaxFrames);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(PlayDigest::OfShipped(1, seed, LevelPlay::kMaxFrames), first);
    EXPECT_NE(PlayDigest::OfShipped(1, LevelPlay::Seed(1), LevelPlay::kMaxFrames), first);
    EXPECT_NE(PlayDigest::OfShipped(2, seed, LevelPlay::kMaxFrames), first);
    EXPECT_EQ(PlayDigest::OfShipped(99999, seed, LevelPlay::kMaxFrames), 0u);
    EXPECT_EQ(PlayDigest::Text(0x1234abcdu), "000000001234abcd");
}

}  // namespace
