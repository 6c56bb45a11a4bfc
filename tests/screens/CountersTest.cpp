/*
 * Checks the coin, life and charge time labels of the lobby against the player data behind them.
 * Tests write the player, scene and popup state directly, step a frame so that the counters
 * refresh, then read the label text back. A life that is pending but not yet stored may be shown
 * early, and two static flags can hold the numbers still.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/SceneControlManager.h"
#include "player/PlayerDataManager.h"
#include "screens/UpdateCoin.h"
#include "screens/UpdateLife.h"
#include "screens/UpdateLifeChargeTime.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

class CountersTest : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
    }
    // Nothing is tested for null, so the counter must exist and carry its Text on the same object;
    // SetUp has reached the lobby by then.
    template <typename T>
    static std::string TextOf() {
        return engine::FindObjectOfType<T>()->template GetComponent<engine::Text>()->text();
    }
};

// The pending life is added only in the play scene, with the flag set, and with no popup on top
// other than the quit dialog. The sum stops at 5: 4 shows as 5, and 5 stays 5.
TEST_F(CountersTest, PendingLifeCount) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    SceneControlManager* switcher = SceneControlManager::Instance();
    PopupManager* popups = PopupManager::Instance();
    const struct {
        SceneType scene;
        bool pending;
        int life;
        PopupType top;
        int shown;
    } cases[] = {
        {SceneType::Game, true, 4, PopupType::PopupNone, 5},
        {SceneType::Game, true, 5, PopupType::PopupNone, 5},
        {SceneType::Game, true, 4, PopupType::PopupShopLife, 4},
        {SceneType::Game, false, 4, PopupType::PopupNone, 4},
        {SceneType::Lobby, true, 4, PopupType::PopupNone, 4},
        {SceneType::Game, true, 0, PopupType::PopupGameQuit, 1},
    };
    for (const auto& c : cases) {
        switcher->CurrentSceneType = c.scene;
        player->NeedGameClearAfterLifeIncrease = c.pending;
        player->Life = c.life;
        popups->CurrentPopupType = c.top;
        EXPECT_EQ(UpdateLife::PendingLifeCount(), c.shown) << engine::EnumName(c.scene) << " pending " << c.pending
                                                           << " life " << c.life << " " << engine::EnumName(c.top);
    }
    // The type was written by hand with no popup behind it, so it is put back before the fixture
    // is taken down.
    popups->CurrentPopupType = PopupType::PopupNone;
}

// The stored life is still 4; the label and the charge timer must both count the pending one, or
// "5" would stand beside a running countdown.
TEST_F(CountersTest, APendingFifthLifeShowsFullInPlay) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    SceneControlManager::Instance()->CurrentSceneType = SceneType::Game;
    player->SetLife(4);
    player->NeedGameClearAfterLifeIncrease = true;
    Step();
    EXPECT_EQ(TextOf<UpdateLife>(), "5");
    EXPECT_EQ(TextOf<UpdateLifeChargeTime>(), "Full");
}

TEST_F(CountersTest, HoldFlagsFreezeTheNumbersButNotTheIcons) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    Step();
    // Static flags outlive the test, so they have to be cleared again below.
    UIManager::holdOnUpdateCoin = UIManager::holdOnUpdateLife = true;
    player->IncreaseCoin(12345);
    player->SetLife(2);
    player->IncInifityLifeTime(600);
    Step();
    EXPECT_EQ(TextOf<UpdateCoin>(), "0");
    EXPECT_EQ(TextOf<UpdateLife>(), "5");
    auto* life = engine::FindObjectOfType<UpdateLife>();
    // The endless life granted above swaps the icons even during the hold; only the text waits.
    EXPECT_FALSE(life->objNormal->activeSelf());
    EXPECT_TRUE(life->objInfinity->activeSelf());
    UIManager::holdOnUpdateCoin = UIManager::holdOnUpdateLife = false;
    // One step after the release the labels catch up with the stored values.
    Step();
    EXPECT_EQ(TextOf<UpdateCoin>(), "12,345");
    EXPECT_EQ(TextOf<UpdateLife>(), "2");
}

}  // namespace
