// Every shipped level as a player meets it: its goals show their icons at the goal widgets' size,
// the board holds no ready line once its start moves are over (nothing scores before the first
// swap), and its first turns ask the pools for nothing they lack.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/GameMain.h"
#include "player/ServerDataTable.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/CPanelGameUI.h"
#include "ui/InGameUICollectBlock.h"
#include "ui/InGameUIOrientationPortrait.h"

namespace {

// The levels are spread over shards that the test runner plays side by side.
constexpr int kShards = 4;
// A few turns of play.
constexpr int kFirstTurnsFrames = 900;
// The icon of a goal is the size of a piece.
constexpr float kGoalIcon = 128;

// More seeds for the levels whose board parts move at the start: the start moves bring random
// pieces side by side.
constexpr std::uint32_t kStartMoveSeeds[] = {1001, 4242, 90001, 123457};

bool MovesAtTheStart(int gid) {
    const MapData level(gid);
    for (const MapBoardData& board : level.listBoardData)
        if (!board.listMovingSlot.empty() || !board.listRotationSlot.empty()) return true;
    return false;
}

class ShippedLevelStart : public testing_support::SessionFixture, public ::testing::WithParamInterface<int> {
protected:
    // Starts the level and steps until the first swap would be taken; a tutorial card is put away
    // as the player would.
    void StartToFirstSwap(int gid) {
        StartShippedLevel(gid);
        ASSERT_TRUE(RunUntil(
            [] {
                AutoPlayer::PutTutorialCardAway();
                return AutoPlayer::ReadyForSwap();
            },
            3000))
            << "level " << gid;
    }
    std::vector<std::string> LinesStartingWith(const std::string& start) const {
        std::vector<std::string> found;
        for (const auto& line : log->lines())
            if (line.message.starts_with(start)) found.push_back(line.message);
        return found;
    }
};

TEST_P(ShippedLevelStart, GoalIconsAQuietStartAndEveryTemplateInTheFirstTurns) {
    ServerDataTable::Instance()->LoadTableFromLocalFile();
    std::vector<int> levels;
    for (const auto& [gid, record] : MapData::dicServerGameData)
        if (gid % kShards == GetParam()) levels.push_back(gid);
    ASSERT_FALSE(levels.empty());
    for (const int gid : levels) {
        TearDown();
        SetUp();
        StartToFirstSwap(gid);
        const std::string level = "level " + std::to_string(gid);
        EXPECT_TRUE(LinesStartingWith("goal without icon").empty()) << level;
        const InGameUIOrientationPortrait* layout = CPanelGameUI::Instance()->varPortrait.get();
        ASSERT_NE(layout, nullptr);
        EXPECT_FALSE(layout->dicCollectObjs.empty()) << level;
        for (const auto& [kind, widget] : layout->dicCollectObjs) {
            ASSERT_TRUE(widget && widget->ImageTarget) << level;
            const engine::Vector2 size = widget->ImageTarget->rectTransform()->sizeDelta();
            EXPECT_EQ(size.x, kGoalIcon) << level << ": " << widget->ImageTarget->sprite()->name();
            EXPECT_EQ(size.y, kGoalIcon) << level << ": " << widget->ImageTarget->sprite()->name();
        }
        EXPECT_EQ(game().Score(), 0) << level << " matches by itself before its first swap";
        AutoPlayer player;
        player.Play(kFirstTurnsFrames);
        EXPECT_GT(player.movesDragged(), 0) << level;
        for (const std::string& line : LinesStartingWith("no template for ")) ADD_FAILURE() << level << ": " << line;
        if (!MovesAtTheStart(gid)) continue;
        for (const std::uint32_t seed : kStartMoveSeeds) {
            TearDown();
            config.seed = seed;
            SetUp();
            StartToFirstSwap(gid);
            EXPECT_EQ(game().Score(), 0) << level << " matches by itself before its first swap, seed " << seed;
        }
        config.seed = 7;
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, ShippedLevelStart, ::testing::Range(0, kShards),
                         [](const auto& info) { return "Shard" + std::to_string(info.param); });

}  // namespace
