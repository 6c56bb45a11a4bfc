/*
 * Checks the level cells of the lobby in the running game. Player progress is set before the lobby
 * scene is reached, then the cells are looked up by level and their marks read, or they are
 * pressed to see whether the start popup opens. The highest level is a static that one of the
 * tests lowers, so it is restored after each test.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "screens/PopupGameStart.h"
#include "screens/SceneLobby.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/LevelGridItem.h"
#include "ui/PopupManager.h"

namespace {
using Olmo::UIModule::LevelGridItem;

class LevelGridTest : public testing_support::LobbyFixture {
protected:
    void TearDown() override {
        ServerDataTable::MAX_LEVEL = kShippedMax;
        LobbyFixture::TearDown();
    }
    // The shown cell of a level.
    static LevelGridItem* Cell(int level) {
        // Cells that are not alive are passed over, since their Level need not belong to anything
        // on screen. A level without a shown cell gives nullptr.
        for (LevelGridItem* item : engine::FindObjectsOfType<LevelGridItem>())
            if (item->IsAlive() == true && item->Data.Level == level) return item;
        return nullptr;
    }
    // A running total, so tests compare it with a count taken before the press.
    static int Clicks() { return PlaysOf(SoundSFX::dicString().Get(SFXIndex::ButtonClick)); }
    // Read once before the tests run, so it holds the value none of them has changed yet.
    static inline const int kShippedMax = ServerDataTable::MAX_LEVEL;
};

TEST_F(LevelGridTest, MarksOfCurrentLockedClearedAndRewardLevels) {
    Start();
    Step();
    PlayerDataManager* player = PlayerDataManager::Instance();
    ASSERT_TRUE(RunUntilScene(SceneType::Title));
    ServerDataTable::MAX_LEVEL = 40;
    // Progress is set between the title and the lobby, so the cells are built from it.
    player->CurrentLevelNo = 25;
    player->SaveLocalScoreAndStarPoint(20, 5000, 2);
    player->SaveLocalScoreAndStarPoint(22, 100, 0);
    ASSERT_TRUE(RunUntilScene(SceneType::Lobby));
    struct Marks {
        bool current, locked, cleared, reward, starRow;
        int stars;
    };
    // Around current level 25: level 20 has two stars and counts as cleared, while 22 has a score
    // but no stars and is neither cleared nor locked. Levels 29 and 30 are locked, and of these
    // only 30 carries a reward box.
    const std::map<int, Marks> expected = {
        {20, {false, false, true, false, true, 2}},  {22, {false, false, false, false, false, 0}},
        {25, {true, false, false, false, false, 0}}, {30, {false, true, false, true, false, 0}},
        {29, {false, true, false, false, false, 0}},
    };
    for (const auto& [level, m] : expected) {
        LevelGridItem* cell = Cell(level);
        ASSERT_NE(cell, nullptr) << "level " << level;
        EXPECT_EQ(cell->Current->activeSelf(), m.current) << level;
        EXPECT_EQ(cell->Disable->activeSelf(), m.locked) << level;
        EXPECT_EQ(cell->Clear->activeSelf(), m.cleared) << level;
        EXPECT_EQ(cell->RewardBox->activeSelf(), m.reward) << level;
        EXPECT_EQ(cell->PanelStar->activeSelf(), m.starRow) << level;
        int stars = 0;
        for (const auto& star : cell->Stars) stars += star->activeSelf() ? 1 : 0;
        // When the row is hidden, the stars' own active flags do not show on screen, so they are
        // not compared.
        if (m.starRow) {
            EXPECT_EQ(stars, m.stars) << level;
        }
    }
}

TEST_F(LevelGridTest, AStoredCurrentLevelOutsideTheRangeIsShownClamped) {
    PlayerDataManager::Instance()->CurrentLevelNo = 500;
    EXPECT_EQ(SceneLobby::ShownCurrentLevel(), ServerDataTable::MAX_LEVEL);
    PlayerDataManager::Instance()->CurrentLevelNo = -3;
    EXPECT_EQ(SceneLobby::ShownCurrentLevel(), 1);
}

TEST_F(LevelGridTest, ALockedPressIsSilentAnOpenOneOpensTheStartPopup) {
    ASSERT_TRUE(StartToLobby());
    const int clicks = Clicks();
    // A new player stands at level 1, so level 2 is locked.
    Press(Cell(2)->gameObject());
    EXPECT_EQ(TopPopup(), PopupType::PopupNone);
    EXPECT_EQ(Clicks(), clicks);
    Press(Cell(1)->gameObject());
    ASSERT_EQ(TopPopup(), PopupType::PopupGameStart);
    EXPECT_EQ(Clicks(), clicks + 1);
    auto* popup = dynamic_cast<PopupGameStart*>(PopupManager::Instance()->CurrentPopup.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->nStartLevel, 1);
    // Opening the popup has also loaded the map of the pressed level.
    ASSERT_TRUE(MapData::main);
    EXPECT_EQ(MapData::main->gid, 1);
    // Opened without closing by the backdrop.
    EXPECT_FALSE(popup->enableBackBlockingClose);
}

}  // namespace
