// The advert facade over the test advert service: the interstitial's pacing, and rewarded
// videos watched, closed early, failing and not ready, with the loading overlay.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "player/adverts/TestAdvertSdk.h"
#include "services/AnalyticsGameFacts.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/game/RecordingAnalytics.h"
#include "ui/GameAnalyticsFacts.h"
#include "ui/UIManager.h"

namespace {

using Kind = TestAdvertSdk::Kind;
using By = AppEventManager::AdAccessedBy;

// The facade makes its network through a factory, which this fixture replaces to get hold of the
// test service. Tests that call Start drive that service and step frames, since the facade passes
// results on as frames run; the others see the facade with no network yet.
class Adverts : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The factory captures this fixture, so TearDown replaces it with an empty one; left in
        // place, it would write to a fixture that no longer exists. The service pointer stays null
        // until the factory runs, which Start checks.
        AdNetworkManager::SetAdvertSdkFactory([this] {
            auto sdk = std::make_unique<TestAdvertSdk>();
            sdk_ = sdk.get();
            sdk_->answerDelay = 0;
            sdk_->autoLoad = false;
            return sdk;
        });
        ui_ = UIManager::Instance();
        facade_ = AdNetworkManager::Instance();
        Step();
    }
    void TearDown() override {
        AdNetworkManager::SetAdvertSdkFactory({});
        HeadlessFixture::TearDown();
    }
    void Start() {
        facade_->AdNetworkInit();
        ASSERT_NE(sdk_, nullptr);
    }
    // Asks for a rewarded video; the results the screen heard.
    std::shared_ptr<std::vector<bool>> Reward() {
        // Shared with the callback, which may run in a later frame, after this method has
        // returned. An empty list means no answer came, which differs from an answer of false.
        auto heard = std::make_shared<std::vector<bool>>();
        facade_->ShowRewardAVIAd([heard](bool watched) { heard->push_back(watched); });
        return heard;
    }

    TestAdvertSdk* sdk_ = nullptr;
    UIManager* ui_ = nullptr;
    AdNetworkManager* facade_ = nullptr;
};

TEST_F(Adverts, AtTheDefaultTwoTheFirstClearShowsNoInterstitialAndTheSecondDoes) {
    Start();
    sdk_->FinishLoad(Kind::Interstitial);
    ++facade_->GameClearedCountForAD;
    // One clear is below the default of two, so the call is refused and the count is kept.
    EXPECT_FALSE(facade_->ShowInterstitialAdOrRewardAd(By::Game_Clear, false));
    EXPECT_EQ(sdk_->card(), nullptr);
    ++facade_->GameClearedCountForAD;
    EXPECT_TRUE(facade_->ShowInterstitialAdOrRewardAd(By::Game_Clear, false));
    // A due interstitial sets the count back to 0, so the next one by clears takes two more.
    EXPECT_EQ(facade_->GameClearedCountForAD, 0);
    ASSERT_NE(sdk_->card(), nullptr);
    EXPECT_FALSE(sdk_->card()->rewarded());
}

TEST_F(Adverts, AnInterstitialIsReportedOnlyOnceTheNetworkSaysItShowed) {
    AnalyticsGameFacts::Install(std::make_shared<GameAnalyticsFacts>());
    testing_support::RecordingAnalytics sinks;
    Start();
    // None loaded: the pacing counts it, the network only asks for one, nothing is reported.
    EXPECT_TRUE(facade_->ShowInterstitialAdOrRewardAd(By::Game_Exit, true));
    Step(3);
    // The true above says that an interstitial was due, not that one showed, so it must not be
    // used as a sign for reporting.
    EXPECT_EQ(sinks.Count("INTERSTITIAL_AD_WATCHING_M"), 0);
    EXPECT_EQ(sinks.Count("VX_AD_END"), 0);
    sdk_->FinishLoad(Kind::Interstitial);
    EXPECT_TRUE(facade_->ShowInterstitialAdOrRewardAd(By::Game_Exit, true));
    ASSERT_NE(sdk_->card(), nullptr);
    Step(2);
    // Both events are there while the card is still open; they do not wait for the close.
    EXPECT_EQ(sinks.Count("INTERSTITIAL_AD_WATCHING_M"), 1);
    EXPECT_EQ(sinks.Count("VX_AD_END"), 1);
    sdk_->card()->Close();
    Step(3);
    // Closing adds no second report.
    EXPECT_EQ(sinks.Count("INTERSTITIAL_AD_WATCHING_M"), 1);
}

TEST_F(Adverts, TheClockMakesOneDueAfterThreeMinutesAPurchaseRestartsItAndAForcedOneIsAlwaysDue) {
    // Before the network starts the pacing still runs and a due one answers true.
    EXPECT_FALSE(facade_->ShowInterstitialAdOrRewardAd(By::Game_Fail, false));
    StepSeconds(180.1f);
    EXPECT_TRUE(facade_->ShowInterstitialAdOrRewardAd(By::Game_Fail, false));
    // The one just granted restarted the clock, so an immediate repeat is refused.
    EXPECT_FALSE(facade_->ShowInterstitialAdOrRewardAd(By::Game_Fail, false));
    EXPECT_TRUE(facade_->ShowInterstitialAdOrRewardAd(By::Game_Exit, true));
    // A forced call passes even straight after another one.
    EXPECT_TRUE(facade_->ShowInterstitialAdOrRewardAd(By::Game_Exit, true));

    StepSeconds(170);
    facade_->GameClearedCountForAD = 5;
    facade_->ResetAdTime();
    StepSeconds(20);
    // Without the reset, 170 + 20 = 190 seconds would be past the limit of 180, and 5 clears past
    // the limit of 2. A refusal therefore shows that ResetAdTime restarts the clock and drops the
    // counted clears.
    EXPECT_FALSE(facade_->ShowInterstitialAdOrRewardAd(By::Game_Clear, false));
}

TEST_F(Adverts, APlayerPastLevelNineWhoNeverPaidInAnInterstitialCountryIsPacedAtEveryClear) {
    const struct {
        int level;
        int payCount;
        bool country;
        bool everyClear;
    } cases[] = {{10, 0, true, true}, {9, 0, true, false}, {10, 1, true, false}, {10, 0, false, false}};
    // The first case meets all three conditions and each of the others breaks exactly one, so a
    // failure points to the condition that was mishandled.
    for (const auto& c : cases) {
        // Packs the case into one number: level 10, no payment and the country set give 1001, and
        // level 9 gives 901.
        SCOPED_TRACE(c.level * 100 + c.payCount * 10 + c.country);
        PlayerDataManager* player = PlayerDataManager::Instance();
        player->CurrentLevelNo = c.level;
        player->PayCount = c.payCount;
        facade_->SelectedInterstitialCountryAD = c.country;
        // One clear separates the two paces: enough at a limit of 1, too few at 2.
        facade_->GameClearedCountForAD = 1;
        EXPECT_EQ(facade_->ShowInterstitialAdOrRewardAd(By::Game_Clear, false), c.everyClear);
        EXPECT_EQ(ServerDataTable::Instance()->InterstitalGameClearCount, c.everyClear ? 1 : 2);
        // The fixture is rebuilt so that the limit, clock and counts of one case don't decide the
        // next. The last SetUp is matched by the TearDown that the test framework runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(Adverts, AVideoWatchedToItsEndGrantsOnceOnTheFrameAfterTheRewardAndLiftsTheOverlay) {
    Start();
    sdk_->FinishLoad(Kind::Rewarded);
    auto heard = Reward();
    EXPECT_TRUE(ui_->IsModalLoading);
    ASSERT_NE(sdk_->card(), nullptr);
    EXPECT_TRUE(sdk_->card()->rewarded());
    // The count-down runs in the card.
    StepSeconds(TestAdvertCard::COUNTDOWN_SECONDS - 1);
    EXPECT_FALSE(sdk_->card()->rewardEarned());
    EXPECT_TRUE(heard->empty());
    StepSeconds(1.1f);
    ASSERT_TRUE(sdk_->card()->rewardEarned());
    // The card has earned the reward, but the callback needs this further frame to hear of it.
    Step();
    EXPECT_EQ(*heard, std::vector<bool>{true});
    EXPECT_FALSE(ui_->IsModalLoading);
    sdk_->card()->Close();
    Step(3);
    // The close after the reward must not call back again, or the player would be granted twice.
    EXPECT_EQ(*heard, std::vector<bool>{true});
    EXPECT_EQ(sdk_->card(), nullptr);
    EXPECT_TRUE(log->Contains("HandleOnAdClosed event received."));
}

TEST_F(Adverts, AVideoClosedEarlyGrantsNothingAndOneThatFailsToDisplayAnswersFalseAndLiftsTheOverlay) {
    Start();
    sdk_->FinishLoad(Kind::Rewarded);
    auto early = Reward();
    StepSeconds(1);
    sdk_->card()->Close();
    Step(2);
    // An early close lifts the overlay but never calls back, not even with false. A screen can't
    // count on the callback to learn that the video is over.
    EXPECT_TRUE(early->empty());
    EXPECT_FALSE(ui_->IsModalLoading);

    sdk_->FinishLoad(Kind::Rewarded);
    sdk_->FailNextDisplay(Kind::Rewarded, 9);
    auto failed = Reward();
    EXPECT_TRUE(ui_->IsModalLoading);
    Step(2);
    // A failed display does answer, once and with false.
    EXPECT_EQ(*failed, std::vector<bool>{false});
    EXPECT_FALSE(ui_->IsModalLoading);
    EXPECT_TRUE(log->Contains("The ad failed to be shown."));
}

TEST_F(Adverts, AVideoThatIsNotReadyIsOnlyAskedForAndWithoutAnyNetworkNothingHappens) {
    auto before = Reward();
    Step(2);
    // Asked before Start, when there is no network: the request is dropped without an answer.
    EXPECT_TRUE(before->empty());
    Start();
    // Counted after Start, so that the difference below is the one request made by asking for a
    // video that is not ready.
    const std::size_t asked = sdk_->loadRequests(Kind::Rewarded).size();
    auto notReady = Reward();
    Step(2);
    EXPECT_TRUE(notReady->empty());
    EXPECT_FALSE(ui_->IsModalLoading);
    EXPECT_EQ(sdk_->card(), nullptr);
    EXPECT_EQ(sdk_->loadRequests(Kind::Rewarded).size(), asked + 1);
}

class NoAdverts : public testing_support::HeadlessFixture {};

// No factory is set here, so the facade runs on its default service. The test checks that a game
// without adverts still works: a request for a video leaves no overlay up and gives no answer.
TEST_F(NoAdverts, ByDefaultNothingEverLoadsSoNoAdvertShowsAndNothingSticks) {
    AdNetworkManager* facade = AdNetworkManager::Instance();
    UIManager* ui = UIManager::Instance();
    facade->AdNetworkInit();
    StepSeconds(10);
    EXPECT_FALSE(facade->adNetwork()->IsRewardedVideoReady());
    bool heard = false;
    facade->ShowRewardAVIAd([&](bool) { heard = true; });
    StepSeconds(1);
    EXPECT_FALSE(heard);
    EXPECT_FALSE(ui->IsModalLoading);
    // Still true with nothing to show, because the answer tells of the pacing and this call is
    // forced.
    EXPECT_TRUE(facade->ShowInterstitialAdOrRewardAd(By::Game_Exit, true));
}

}  // namespace
