// The rewarded advert of the game-over popup with the test advert network: pressed, the test
// advert's card covers the screen (shot into the working folder as "test_advert_card.png"); watched
// to its end, it gives its three moves and play goes on; closed early, it gives nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screenshot.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "play/GameMain.h"
#include "player/AdNetworkManager.h"
#include "player/adverts/TestAdvertSdk.h"
#include "screens/PopupGameOver.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {
using testing_support::BoardRecord;

// 5 x 5 of plain pieces without a line, generators on top.
const std::vector<std::string> kPlain = {"N2:G N3:G N4:G N2:G N3:G", "N3 N4 N2 N3 N4", "N4 N2 N3 N4 N2",
                                         "N2 N3 N4 N2 N3", "N3 N4 N2 N3 N4"};

// Plays a lost level up to the game-over popup with a TestAdvertSdk behind AdNetworkManager. The
// tests press the popup's advert button, then drive the advert's card through sdk_.
class GameOverAdvert : public testing_support::SessionFixture {
protected:
    void SetUp() override {
        // Installed before the base SetUp, so the factory is in place when the session starts. The
        // manager owns the SDK it gets; sdk_ only points at it and would follow a newer one if the
        // factory ran again.
        AdNetworkManager::SetAdvertSdkFactory([this] {
            auto sdk = std::make_unique<TestAdvertSdk>();
            sdk_ = sdk.get();
            sdk_->answerDelay = 0.2f;
            return sdk;
        });
        SessionFixture::SetUp();
    }
    void TearDown() override {
        // The factory captures this fixture, so it must be gone before the fixture is destroyed.
        AdNetworkManager::SetAdvertSdkFactory({});
        SessionFixture::TearDown();
    }

    // A level of 150 or more with two goals left loses: the game-over popup offers the advert.
    PopupGameOver* LoseWithTheAdvertOffered() {
        MapData& level = StartBoardLevel(BoardRecord(kPlain), {{"N1", 5}, {"N3", 5}}, 10);
        // Written through the returned reference, so it changes the level that has already been
        // started.
        level.gid = 150;
        SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
        AdNetworkManager::Instance()->AdNetworkInit();
        // The advert has to be loaded before the loss is declared. The checks in this helper are
        // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value;
        // callers check the returned popup for null instead.
        EXPECT_TRUE(RunUntil([] { return AdNetworkManager::Instance()->adNetwork()->IsRewardedVideoReady(); }, 300));
        // The loss is declared directly instead of playing the moves away.
        game().ResultGameLose(GameFailResultReason::MissionFailed);
        game().waitContinue = true;
        PopupManager* popups = PopupManager::Instance();
        // Waits for the type and the object together, since the popup is dereferenced right below.
        EXPECT_TRUE(RunUntil(
            [&] { return popups->CurrentPopupType == PopupType::PopupGameOverCollectInfo && popups->CurrentPopup; },
            600));
        StepFor(0.5f);
        auto* popup = dynamic_cast<PopupGameOver*>(popups->CurrentPopup.get());
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    TestAdvertSdk* sdk_ = nullptr;
};

TEST_F(GameOverAdvert, TheAdvertWatchedToItsEndGivesThreeMovesAndPlayGoesOn) {
    PopupGameOver* popup = LoseWithTheAdvertOffered();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->ObjButtonAD->activeSelf());
    // The count is read before the advert, so the gain can be checked as a difference whatever the
    // level's move limit is.
    const int moves = game().MoveCount();
    PressCentreOf(popup->ObjButtonAD.get());
    ASSERT_NE(sdk_->card(), nullptr);
    EXPECT_TRUE(UIManager::Instance()->IsModalLoading);
    StepFor(1.0f);
    ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "test_advert_card.png"));
    EXPECT_TRUE(game().isGameResult);

    // Together with the second stepped above, this runs past the full countdown, so the reward
    // must have been earned before the card is closed.
    StepFor(TestAdvertCard::COUNTDOWN_SECONDS);
    ASSERT_TRUE(sdk_->card()->rewardEarned());
    PressCentreOf(sdk_->card()->closeButton());
    // The card goes away on closing, so it is asked from the SDK each time and never kept in a
    // variable.
    EXPECT_EQ(sdk_->card(), nullptr);
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
    // Play does not have to resume in the frame of the closing; up to 600 frames are allowed for
    // it.
    ASSERT_TRUE(RunUntil([&] { return !game().isGameResult; }, 600));
    EXPECT_EQ(game().MoveCount(), moves + 3);
    EXPECT_TRUE(game().alredyGetMoveByAD);
    EXPECT_FALSE(PopupManager::Instance()->IsOpendPopupObject(PopupType::PopupGameOverCollectInfo));
    EXPECT_TRUE(WaitReadyForSwap());
}

TEST_F(GameOverAdvert, AnAdvertClosedBeforeItsEndGivesNothingAndLeavesThePopupUsable) {
    PopupGameOver* popup = LoseWithTheAdvertOffered();
    ASSERT_NE(popup, nullptr);
    const int moves = game().MoveCount();
    PressCentreOf(popup->ObjButtonAD.get());
    ASSERT_NE(sdk_->card(), nullptr);
    // Has to stay shorter than TestAdvertCard::COUNTDOWN_SECONDS, or the advert would count as
    // watched.
    StepFor(2.0f);
    PressCentreOf(sdk_->card()->closeButton());
    // Leaves time for a wrongly given reward to arrive before the move count is compared.
    StepFor(0.5f);
    EXPECT_EQ(sdk_->card(), nullptr);
    EXPECT_FALSE(UIManager::Instance()->IsModalLoading);
    EXPECT_EQ(game().MoveCount(), moves);
    EXPECT_TRUE(game().isGameResult);
    EXPECT_FALSE(game().alredyGetMoveByAD);
    EXPECT_TRUE(PopupManager::Instance()->IsOpendPopupObject(PopupType::PopupGameOverCollectInfo));
}

}  // namespace
