/*
 * Follows the start message of a level through its course: a short wait, sliding in, resting and
 * sliding away. Tests open it through the popup manager, step to a chosen point of that course,
 * then send a close request or an advert result and watch when it goes. Requests count only while
 * it rests, and the closed counter shows whether and how often the close callback ran.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/io/Application.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupGameMessageStart.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/PopupManager.h"

namespace {

class GameMessageTest : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
        // The map is static, so each test gets its own; AdvertOffer changes its gid without
        // touching the next test.
        MapData::main = std::make_shared<MapData>(1);
    }
    PopupGameMessageStart* Open() {
        Popup* popup = PopupManager::Instance()->Open(PopupType::PopupGameMessageStart, true, [this] { ++closed; });
        return dynamic_cast<PopupGameMessageStart*>(popup);
    }
    bool Shown() const { return PopupManager::Instance()->IsOpendPopupObject(PopupType::PopupGameMessageStart); }
    int closed = 0;
};

TEST_F(GameMessageTest, ABackKeyWhileSlidingInOnlyLowersTheFrameRate) {
    PopupGameMessageStart* message = Open();
    ASSERT_NE(message, nullptr);
    StepFor(1.5f);
    EXPECT_FALSE(message->isShowing);
    message->OnEventClose();
    // The request came during the slide, so it does not end the message; 1.5 s later it has gone
    // on to its rest as usual.
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    StepFor(1.5f);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(message->isShowing);
    // The full course: 0.8 s, 2 s in, 2 s at rest, 1.4 s away.
    StepFor(3.3f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 0);  // the close callback runs only in the play scene
}

TEST_F(GameMessageTest, ABackKeyAtRestSendsItAwayAndTheCallbackRunsOnceInPlay) {
    SceneControlManager::Instance()->CurrentSceneType = SceneType::Game;
    PopupGameMessageStart* message = Open();
    StepFor(3.0f);
    ASSERT_TRUE(message->isShowing);
    message->OnEventClose();
    message->OnEventClose();  // a second request while it leaves changes nothing
    // Sliding away takes 1.4 s: after 1.3 s it is still there, after 1.5 s it is gone. The
    // callback comes with the removal, not with the request.
    StepFor(1.3f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(closed, 0);
    StepFor(0.2f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closed, 1);
    StepFor(3.0f);
    EXPECT_EQ(closed, 1);
}

// At 7 s the message has run its 6.2 s. It must take itself away by its own type, not whichever
// popup is on top.
TEST_F(GameMessageTest, APopupOpenedOverTheMessageStaysWhenItLeaves) {
    Open();
    StepFor(2.0f);
    PopupManager::Instance()->Open(PopupType::PopupEventDailySpinReward, true);
    StepFor(5.0f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(TopPopup(), PopupType::PopupEventDailySpinReward);
}

// An offer needs at least one failed try, no payment, a gid of 150 or more, and a gid equal to the
// current level. Each refused case breaks just one of these.
TEST_F(GameMessageTest, AdvertOffer) {
    const struct {
        int streak, payCount, gid, current;
        bool offered;
    } cases[] = {{1, 0, 150, 150, true},  {3, 0, 200, 200, true},  {1, 0, 149, 149, false},
                 {1, 0, 150, 160, false}, {1, 1, 150, 150, false}, {0, 0, 150, 150, false}};
    for (const auto& c : cases)
        EXPECT_EQ(PopupGameMessageStart::OffersAdvert(c.streak, c.payCount, c.gid, c.current), c.offered)
            << c.streak << " " << c.payCount << " " << c.gid << " " << c.current;
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Set before Open(), so that the message finds them when it decides on the offer. It then
    // rests 4 s instead of 2, leaving time to choose.
    player->lastLevelStreakFailCount = 1;
    player->CurrentLevelNo = 150;
    MapData::main->gid = 150;
    PopupGameMessageStart* message = Open();
    Step();
    EXPECT_TRUE(message->ObjAddMoveCountByAD->activeSelf());
    EXPECT_FLOAT_EQ(message->tweenValueShowingTime, 4.0f);
}

TEST_F(GameMessageTest, AnAdvertWatchedAtRestSendsTheBannerAwayOnce) {
    PopupGameMessageStart* message = Open();
    StepFor(3.0f);
    ASSERT_TRUE(message->isShowing);
    message->OnRewardAdvertResult(true);
    EXPECT_TRUE(PopupGameMessageStart::GetMoveCountByAD);
    EXPECT_FALSE(message->isShowing);
    EXPECT_TRUE(message->stopShowDelay);
    // Gone at 4.5 s, while its own course would have lasted until 6.2 s.
    StepFor(1.5f);
    EXPECT_FALSE(Shown());
}

}  // namespace
