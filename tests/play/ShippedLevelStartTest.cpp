// Every shipped level as a player meets it: its tutorial card if it has one, its goals' icons at
// the goal widgets' size, a board with no ready line once its start moves are over (nothing
// scores before the first swap), and first turns that ask the pools for nothing they lack.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "play/AutoPlayer.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "play/InGameUICollectBlock.h"
#include "play/InGameUIOrientationPortrait.h"
#include "player/ServerDataTable.h"
#include "screens/PopupLiteTutorial.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/PopupManager.h"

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

// The levels that open a tutorial card, by card: matching, line bombs, deliveries, special drops,
// the first jail, crow, rail and digging levels.
const std::map<int, int> kTutorialCards = {{1, 0}, {4, 1}, {6, 2}, {9, 3}, {21, 4}, {29, 5}, {37, 6}, {48, 7}};

// The picture group the card on top shows, -1 for none or no card.
int CardShown() {
    const auto* card = dynamic_cast<const PopupLiteTutorial*>(PopupManager::Instance()->CurrentPopup.get());
    if (!card || PopupManager::Instance()->CurrentPopupType != PopupType::PopupLiteTutorial) return -1;
    for (std::size_t i = 0; i < card->ObjTutorailGroups.size(); ++i)
        if (card->ObjTutorailGroups[i]->activeSelf() && !card->TextTutorialTitle->text().empty())
            return static_cast<int>(i);
    return -1;
}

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
        card = -1;
        ASSERT_TRUE(RunUntil(
            [this] {
                if (card == -1) card = CardShown();
                AutoPlayer::PutTutorialCardAway();
                return AutoPlayer::ReadyForSwap();
            },
            3000))
            << "level " << gid;
    }
    // The picture group of the tutorial card the start showed, -1 for none.
    int card = -1;
    std::vector<std::string> LinesStartingWith(const std::string& start) const {
        std::vector<std::string> found;
        for (const auto& line : log->lines())
            if (line.message.starts_with(start)) found.push_back(line.message);
        return found;
    }
};

TEST_P(ShippedLevelStart, TutorialCardGoalIconsAQuietStartAndEveryTemplateInTheFirstTurns) {
    const std::vector<int> levels = ShippedLevelsOfShard(GetParam(), kShards);
    ASSERT_FALSE(levels.empty());
    for (const int gid : levels) {
        TearDown();
        SetUp();
        StartToFirstSwap(gid);
        const std::string level = "level " + std::to_string(gid);
        const auto tutorial = kTutorialCards.find(gid);
        EXPECT_EQ(card, tutorial == kTutorialCards.end() ? -1 : tutorial->second) << level << "'s tutorial card";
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
