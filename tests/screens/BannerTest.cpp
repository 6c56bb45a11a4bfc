// The banners slide down from the top, rest, slide back and go, counted while they are open.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screenshot.h"
#include "screens/Banner.h"
#include "screens/BannerManager.h"
#include "tests/support/game/LobbyFixture.h"

namespace {

class BannerTest : public testing_support::LobbyFixture {
protected:
    // Banners are opened from the running lobby; if it is not reached, the fatal assertion here
    // keeps the test body from running.
    void SetUp() override {
        LobbyFixture::SetUp();
        ASSERT_TRUE(StartToLobby());
    }
};

TEST_F(BannerTest, UpdateNoticeComesInRestsAndGoesAfterAboutThreeSeconds) {
    BannerManager* manager = BannerManager::Instance();
    const int before = manager->OpenedBannerCount;
    // The Ref turns false when the banner is destroyed, which the checks further down rely on. A
    // plain pointer would dangle there.
    engine::Ref<Banner> banner(manager->Open(BannerType::BannerUpdate));
    ASSERT_TRUE(banner);
    EXPECT_EQ(manager->OpenedBannerCount, before + 1);
    engine::Transform* view = banner->ObjectMainView->transform();

    StepFor(0.1f);
    // The banner comes from above, so until it rests at -55 its y is greater. isShowing is true
    // only while it rests, neither on the way in nor on the way out.
    EXPECT_GT(view->localPosition().y, -55.0f) << "still sliding in";
    EXPECT_FALSE(banner->isShowing);
    StepFor(0.5f);
    EXPECT_TRUE(banner->isShowing);
    EXPECT_NEAR(view->localPosition().y, -55.0f, 0.5f);
    EXPECT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "banner_update.png"));
    StepFor(1.9f);  // 2.5 s
    EXPECT_FALSE(banner->isShowing);
    ASSERT_TRUE(banner) << "sliding out";
    EXPECT_EQ(manager->OpenedBannerCount, before + 1);
    StepFor(0.5f);  // 3.0 s
    EXPECT_FALSE(banner) << "destroyed once it has slid out";
    EXPECT_EQ(manager->OpenedBannerCount, before);
}

TEST_F(BannerTest, ABannerThatStopsStaysAndStaysCounted) {
    BannerManager* manager = BannerManager::Instance();
    const int before = manager->OpenedBannerCount;
    engine::Ref<Banner> banner(manager->Open(BannerType::BannerUpdate));
    ASSERT_TRUE(banner);
    // Set before the rest is over, this keeps the banner from leaving. Five seconds is well past
    // the roughly three it would otherwise last.
    banner->stopShowDelay = true;
    StepFor(5.0f);
    ASSERT_TRUE(banner);
    EXPECT_NEAR(banner->ObjectMainView->transform()->localPosition().y, -55.0f, 0.5f);
    EXPECT_EQ(manager->OpenedBannerCount, before + 1);
}

// With no template the manager returns null and must leave the count alone, since no banner would
// ever close to lower it again.
TEST_F(BannerTest, AKindWithoutTemplateOpensNothing) {
    BannerManager* manager = BannerManager::Instance();
    const int before = manager->OpenedBannerCount;
    EXPECT_EQ(manager->Open(BannerType::CompleteQuest), nullptr);
    EXPECT_EQ(manager->OpenedBannerCount, before);
}

}  // namespace
