// The advert network over the test advert service, its events driven by hand: load retries and
// their waits, the state each poll reports, and the banner.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "player/adverts/AdNetworkAppLovin.h"
#include "player/adverts/TestAdvertSdk.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using Kind = TestAdvertSdk::Kind;

class Host : public engine::Component {};

// Ownership of the test service passes to the network, and the fixture keeps a plain pointer to
// drive it. A test plays the service's part through that pointer, then polls UpdateCheckState for
// what the network made of the events.
class AdvertNetwork : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        auto sdk = std::make_unique<TestAdvertSdk>();
        // Taken before the move below empties the local owner.
        sdk_ = sdk.get();
        sdk_->answerDelay = 0;
        // With automatic loading off, a load request stays open until a test calls FinishLoad or
        // FailLoad.
        sdk_->autoLoad = false;
        host_ = engine::GameObject::Create("Host")->AddComponent<Host>();
        network_ = std::make_unique<AdNetworkAppLovin>(std::move(sdk), host_);
    }
    void TearDown() override {
        network_.reset();
        HeadlessFixture::TearDown();
    }
    // The waits between the load requests of a unit, from the second request on.
    std::vector<float> Waits(Kind kind) const {
        const auto& times = sdk_->loadRequests(kind);
        std::vector<float> waits;
        // Requests at 0, 2 and 6 seconds give waits of 2 and 4; with one request or none the list
        // is empty.
        for (std::size_t i = 1; i < times.size(); ++i) waits.push_back(times[i] - times[i - 1]);
        return waits;
    }
    void WatchReady() {
        network_->Init();
        sdk_->FinishLoad(Kind::Rewarded);
        network_->ShowRewardedVideo();
        ASSERT_NE(sdk_->card(), nullptr);
    }

    TestAdvertSdk* sdk_ = nullptr;
    Host* host_ = nullptr;
    std::unique_ptr<AdNetworkAppLovin> network_;
};

void ExpectWaits(const std::vector<float>& waits, const std::vector<float>& expected) {
    // Fatal, since the loop reads both lists by the same index.
    ASSERT_EQ(waits.size(), expected.size());
    // Within a frame.
    for (std::size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 0.05f) << i;
}

TEST_F(AdvertNetwork, FailedLoadsAreRetriedAfterWaitsThatDoubleUntilALoadSucceeds) {
    network_->Init();
    ASSERT_TRUE(network_->IsSdkInitialized());
    for (int failure = 0; failure < 3; ++failure) {
        // The count is taken before the failure, so the loop waits for the retry that this failure
        // causes.
        const std::size_t asked = sdk_->loadRequests(Kind::Rewarded).size();
        sdk_->FailLoad(Kind::Rewarded, 204);
        ASSERT_TRUE(RunUntil([&] { return sdk_->loadRequests(Kind::Rewarded).size() > asked; }, 1000));
    }
    // Four requests, the first and three retries, leave three gaps.
    ExpectWaits(Waits(Kind::Rewarded), {2, 4, 8});
    EXPECT_EQ(network_->rewardedRetryAttempt, 3);
    EXPECT_TRUE(log->Contains("Rewarded ad failed to load with error code: 204"));
    // A load that succeeds starts the doubling over.
    sdk_->FinishLoad(Kind::Rewarded);
    EXPECT_EQ(network_->rewardedRetryAttempt, 0);
    sdk_->FailLoad(Kind::Rewarded, 204);
    // Four requests were made above, and the fifth is the retry of this failure.
    ASSERT_TRUE(RunUntil([&] { return sdk_->loadRequests(Kind::Rewarded).size() == 5; }, 1000));
    EXPECT_NEAR(Waits(Kind::Rewarded).back(), 2, 0.05f);
    // The other unit kept its own count.
    EXPECT_EQ(network_->interstitialRetryAttempt, 0);
}

TEST_F(AdvertNetwork, TheRetryWaitStopsDoublingAtSixtyFourSecondsAndOneRetryWaitsAtATime) {
    // Indexed by the attempt count: 2 to that power, held at 64 from attempt 6 on. The waits of 2,
    // 4 and 8 seconds after one, two and three failures are entries 1 to 3.
    const float expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempts = 0; attempts < 9; ++attempts)
        EXPECT_EQ(AdNetworkAppLovin::RetryDelay(attempts), expected[attempts]) << attempts;
    network_->Init();
    // Two failures before the retry: one wait, one reload.
    sdk_->FailLoad(Kind::Interstitial, 3);
    // This failure arrives while a retry is already waiting, so it neither raises the count nor
    // starts a second wait.
    sdk_->FailLoad(Kind::Interstitial, 3);
    EXPECT_EQ(network_->interstitialRetryAttempt, 1);
    const std::size_t before = sdk_->loadRequests(Kind::Interstitial).size();
    EXPECT_EQ(network_->UpdateCheckState(), AdNetworkState::None);  // the poll asks once more at once
    StepSeconds(2.1f);
    // One of the two new requests is the poll's, the other the retry due after 2 seconds.
    EXPECT_EQ(sdk_->loadRequests(Kind::Interstitial).size(), before + 2);
    StepSeconds(10);
    // Ten more seconds bring no further request, which shows that the second failure left no timer
    // behind.
    EXPECT_EQ(sdk_->loadRequests(Kind::Interstitial).size(), before + 2);
}

TEST_F(AdvertNetwork, ARewardedVideoWatchedToItsEndYieldsOneRewardedAlsoWhenBothEventsCameBeforeThePoll) {
    WatchReady();
    sdk_->card()->FinishCountdown();
    sdk_->card()->Close();
    EXPECT_EQ(network_->UpdateCheckState(), AdNetworkState::Rewarded);
    // A poll uses up what it reports. The close that came with the reward is absorbed, so no
    // Closed follows.
    EXPECT_EQ(network_->UpdateCheckState(), AdNetworkState::None);
    EXPECT_TRUE(log->Contains("Rewarded ad received reward"));
    EXPECT_TRUE(log->Contains("Rewarded ad dismissed"));
}

TEST_F(AdvertNetwork, AHiddenEventAfterTheRewardsPollIsAClosedOfALaterPoll) {
    WatchReady();
    sdk_->card()->FinishCountdown();
    EXPECT_EQ(network_->UpdateCheckState(), AdNetworkState::Rewarded);
    sdk_->card()->Close();
    // Here the reward had already been polled when the card closed, so the close gets its own
    // report. A caller must expect Closed after Rewarded as well as Closed alone.
    EXPECT_EQ(network_->UpdateCheckState(), AdNetworkState::Closed);
}

TEST_F(AdvertNetwork, AVideoClosedEarlyIsClosedAndOneThatFailsToDisplayIsFailed) {
    WatchReady();
    sdk_->card()->Close();
    EXPECT_EQ(network_->UpdateCheckState(), AdNetworkState::Closed);

    sdk_->FinishLoad(Kind::Rewarded);
    // Set before the show, because it applies to the next display.
    sdk_->FailNextDisplay(Kind::Rewarded, 7);
    network_->ShowRewardedVideo();
    EXPECT_EQ(sdk_->card(), nullptr);
    EXPECT_EQ(network_->UpdateCheckState(), AdNetworkState::Failed);
    EXPECT_EQ(network_->UpdateCheckState(), AdNetworkState::None);
    EXPECT_TRUE(log->Contains("Rewarded ad failed to display with error code: 7"));
}

TEST_F(AdvertNetwork, NothingShowsBeforeItIsLoadedAndTheBannerWaitsForTheService) {
    network_->CreateBanner();
    EXPECT_EQ(sdk_->banner(), nullptr);
    network_->ShowRewardedVideo();
    EXPECT_EQ(sdk_->card(), nullptr);
    network_->Init();
    // The banner asked for before Init was remembered, and it appears without a second call.
    ASSERT_NE(sdk_->banner(), nullptr);
    EXPECT_TRUE(sdk_->banner()->activeSelf());
    network_->HideBanner();
    EXPECT_FALSE(sdk_->banner()->activeSelf());
    network_->ShowRewardedVideo();
    // Init has run, but no load was finished, so there is still nothing to show.
    EXPECT_EQ(sdk_->card(), nullptr);
    // An interstitial that is not loaded is only asked for.
    const std::size_t asked = sdk_->loadRequests(Kind::Interstitial).size();
    network_->ShowInterstitial();
    EXPECT_EQ(sdk_->card(), nullptr);
    EXPECT_EQ(sdk_->loadRequests(Kind::Interstitial).size(), asked + 1);
    EXPECT_EQ(sdk_->sdkKey(), "local-ads");
    // The key must reach the service but stay out of the log.
    EXPECT_FALSE(log->Contains("local-ads"));
}

}  // namespace
