#include <gtest/gtest.h>

#include "content/FrameObjects.h"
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
        // The game's own notice, whatever an earlier test of this process put in its place.
        content::RegisterPopupTemplate(PopupType::PopupComingSoon, "PopupComingSoon");
        ASSERT_TRUE(StartToLobby());
    }
};

// The layers below the UI reach the live popup manager: the rewarded advert's notice opens over
// the lobby and its close reports the advert unwatched once; a scene change closes every popup
// without running their callbacks.
TEST_F(PopupServiceTest, TheAdvertsNoticeAndASceneChangeReachTheLivePopupManager) {
    ASSERT_EQ(PopupService::Installed(), PopupManager::Instance());
    int unwatched = 0, watched = 0;
    AdNetworkManager::Instance()->ShowRewardAVIAd([&](bool seen) { ++(seen ? watched : unwatched); });
    StepFor(0.5f);
    ASSERT_EQ(TopPopup(), PopupType::PopupComingSoon);
    EXPECT_EQ(unwatched, 0);
    PopupManager::Instance()->CurrentPopup->OnEventClose();
    StepFor(0.5f);
    EXPECT_EQ(unwatched, 1);
    EXPECT_EQ(watched, 0);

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

// With no popup manager alive nothing opens, and the advert reports unwatched at once.
TEST_F(NoPopupManager, TheAdvertReportsUnwatchedAtOnce) {
    ASSERT_EQ(PopupService::Installed(), nullptr);
    int unwatched = 0;
    AdNetworkManager::Instance()->ShowRewardAVIAd([&](bool seen) { unwatched += seen ? 0 : 1; });
    EXPECT_EQ(unwatched, 1);
    EXPECT_FALSE(PopupManager::HasInstance());
}

}  // namespace
