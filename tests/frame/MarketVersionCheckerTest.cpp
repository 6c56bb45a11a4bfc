// The store version check: the comparison of the build's and the store's versions, the version
// read from a store page, and the page fetched from the local game server.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "frame/BuildInfoSettings.h"
#include "frame/GlobalSetting.h"
#include "frame/MarketVersionChecker.h"
#include "tests/support/HeadlessFixture.h"
#include "tools/gameserver/LocalGameServer.h"

namespace {

using State = MarketVersionChecker::VersionState;

// Swaps the function that opens the update banner for a counter. The opener, the page address and
// the build settings are all static state, so TearDown has to restore or clear each of them.
class VersionCheck : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The installed opener is saved before it is replaced. The counting one captures this and
        // must not stay installed once the fixture is gone.
        installed_ = MarketVersionChecker::UpdateBannerOpener();
        MarketVersionChecker::SetUpdateBannerOpener([this] { ++banners_; });
        checker_ = engine::GameObject::Create("MarketVersionChecker")->AddComponent<MarketVersionChecker>();
    }
    void TearDown() override {
        MarketVersionChecker::SetUpdateBannerOpener(installed_);
        GlobalSetting::MARKET_PAGE_URL.clear();
        BuildInfoSettings::Unload();
        HeadlessFixture::TearDown();
    }

    MarketVersionChecker* checker_ = nullptr;
    int banners_ = 0;
    std::function<void()> installed_;
};

TEST_F(VersionCheck, TheFirstThreeNumbersCompareAsIntegersAndOnlyAnOlderBuildOpensTheBanner) {
    const struct {
        const char* build;
        const char* store;
        State state;
    } cases[] = {
        {"1.2.10", "1.2.9", State::None},
        {"1.2.3", "1.3.0", State::OldVersion},
        {"1.2.3", "2.0.0", State::OldVersion},
        {"1.9.9", "1.10.0", State::OldVersion},
        {"1.2", "1.2.0", State::None},
        {"1.2.0", "1.2", State::None},
        {"1.0.0", "1.0.0", State::EqualMarketVersion},
        {"1.0.0", "1.0.0.7", State::EqualMarketVersion},
        {"2.0.0", "1.9.9", State::None},
        {"1.0.0", "1.x.1", State::None},
        {"1.0.0", "1.0.", State::None},
        {"1.0.0", "", State::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.build) + " against " + c.store);
        // One checker serves all the rows, so the count starts again each time, and a row
        // expecting None after an OldVersion row shows that the state is set anew.
        banners_ = 0;
        MarketVersionChecker::currentVersion = c.build;
        // The store's version is handed in directly, so no page is fetched here.
        checker_->VersionReady(c.store);
        EXPECT_EQ(checker_->CurrentVersionState, c.state);
        EXPECT_EQ(banners_, c.state == State::OldVersion ? 1 : 0);
    }
}

TEST_F(VersionCheck, TheVersionIsTakenFromThePageWithItsBlanksRemoved) {
    const std::string page =
        "<div>Size</div><div>Current Version</div><span class=\"a\"><div><span class=\"b\">1. 2. 3 </span></div>";
    EXPECT_EQ(MarketVersionChecker::ExtractVersion(page), "1.2.3");
    // The label alone is not enough: without the nested tags around the number the result is
    // empty.
    EXPECT_EQ(MarketVersionChecker::ExtractVersion("<div>Current Version</div><span>1.2.3</span>"), "");
    EXPECT_EQ(MarketVersionChecker::ExtractVersion(""), "");
}

TEST_F(VersionCheck, TheStorePageOfTheLocalServerShowsANewerVersionAndAPageWithoutOneLeavesNone) {
    gameserver::LocalGameServer server({MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR});
    ASSERT_TRUE(server.Start());
    // No address: nothing is asked.
    checker_->Initialize();
    // Half a second gives a request time to arrive, so an empty log means that none was sent.
    StepSeconds(0.5f);
    EXPECT_TRUE(server.RequestLog().empty());

    // The address stops after "id=" and the package name completes it, as the request for the
    // second app shows further down.
    GlobalSetting::MARKET_PAGE_URL = server.BaseUrl() + "store/apps/details?id=";
    checker_->Initialize();
    // The page arrives some frames later, so frames are run until the checker reports a version.
    ASSERT_TRUE(RunUntil([&] { return checker_->storeVersionReady; }, 500));
    EXPECT_EQ(checker_->storeVersion, "1.0.1");
    EXPECT_EQ(checker_->CurrentVersionState, State::OldVersion);
    EXPECT_EQ(banners_, 1);
    EXPECT_TRUE(log->Contains("current version : 1.0.0"));
    EXPECT_TRUE(log->Contains("version of application on store : 1.0.1"));

    // An app the store does not list.
    BuildInfoSettings::Instance()->SetPackageName("org.example.other");
    // A second checker starts with a clear ready flag, so the first one's answer cannot be
    // mistaken for its own.
    auto* other = engine::GameObject::Create("Other")->AddComponent<MarketVersionChecker>();
    other->Initialize();
    // The wait watches the server's log, because the ready flag is expected to stay false and
    // would never end it.
    ASSERT_TRUE(RunUntil(
        [&] {
            // The log is held in one variable so that begin and end belong to the same sequence.
            const auto lines = server.RequestLog();
            return std::any_of(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.find("org.example.other") != std::string::npos; });
        },
        500));
    // A logged request may still be unanswered, so the checker gets time to handle the reply
    // before its state is read.
    StepSeconds(0.5f);
    EXPECT_FALSE(other->storeVersionReady);
    EXPECT_EQ(other->CurrentVersionState, State::None);
    EXPECT_EQ(banners_, 1);
    server.Stop();
}

}  // namespace
