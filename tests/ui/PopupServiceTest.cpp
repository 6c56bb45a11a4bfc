#include <gtest/gtest.h>

#include "frame/PopupService.h"
#include "frame/SceneControlManager.h"
#include "player/AdNetworkManager.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/game/LobbyFixture.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/PopupRequest.h"
#include "ui/UIManager.h"

namespace {

class PopupServiceTest : public testing_support::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
    }
};

// The layers below the UI reach the live popup manager: a rewarded advert that is not ready opens
// no popup of its own over the lobby and reports nothing; a scene change closes every popup
// without running their callbacks.
TEST_F(PopupServiceTest, TheAdvertsOfferAndASceneChangeReachTheLivePopupManager) {
    ASSERT_EQ(PopupService::Installed(), PopupManager::Instance());
    const PopupType top = TopPopup();
    int answers = 0;
    AdNetworkManager::Instance()->ShowRewardAVIAd([&](bool) { ++answers; });
    StepFor(0.5f);
    EXPECT_EQ(TopPopup(), top);
    EXPECT_EQ(answers, 0);

    int closes = 0;
    PopupRequest start;
    start.level = 1;
    start.onClose = [&] { ++closes; };
    ASSERT_NE(UIManager::OpenPopup(PopupType::PopupGameStart, start), nullptr);
    StepFor(0.5f);
    SceneControlManager::Instance()->LoadScene(SceneType::Title, SceneChangeEffect::Color, engine::Color(0, 0, 0, 1));
    ASSERT_TRUE(RunUntilScene(SceneType::Title));
    EXPECT_FALSE(PopupManager::Instance()->IsOpenPopupNow());
    EXPECT_EQ(closes, 0);
}

using NoPopupManager = testing_support::HeadlessFixture;

// With no popup manager alive nothing is installed, and an advert asked for before the network
// starts opens nothing, makes no popup manager and reports nothing.
TEST_F(NoPopupManager, TheAdvertOpensNothingAndReportsNothing) {
    ASSERT_EQ(PopupService::Installed(), nullptr);
    int answers = 0;
    AdNetworkManager::Instance()->ShowRewardAVIAd([&](bool) { ++answers; });
    Step(3);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(PopupManager::HasInstance());
}

}  // namespace
