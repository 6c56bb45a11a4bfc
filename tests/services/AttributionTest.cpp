// The app-analytics and attribution wrappers over recording SDKs: what each call becomes, the
// clear milestones, the start-up of the app-analytics SDK, and the age gate's child flag
// silencing every one of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "services/AdjustData.h"
#include "services/AdjustManager.h"
#include "services/FireBaseEvents.h"
#include "services/FirebaseHandler.h"
#include "services/MNSingular.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/game/RecordingSdks.h"

namespace {
using Lines = std::vector<std::string>;

// The recorder is a member, so it exists before SetUp and outlives TearDown. Tests compare its
// whole list of lines, which makes an extra or reordered SDK call fail as surely as a missing one.
class Attribution : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Type n has the token "tok" followed by n in two digits.
        std::string tokens;
        // The comma goes in front of each token except the first, so the seventeen quoted strings
        // form a valid JSON array: n = 1 adds "tok01" alone, n = 5 adds a comma and "tok05".
        for (int n = 1; n <= 17; ++n) tokens += (n > 1 ? "," : "") + engine::Format("\"tok{0:00}\"", n);
        AdjustData::Load(R"({"AppToken":"apptoken1234","EventTokens":[)" + tokens + R"(],"RevenueToken":"rev001"})");
    }
    void TearDown() override {
        // The flag sits in a singleton, so the value set by the child test would otherwise carry
        // over into later tests of the same process and silence them.
        Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = false;
        AdjustData::Reload();
        HeadlessFixture::TearDown();
    }

    testing_support::RecordingSdks sdks;
};

TEST_F(Attribution, OnlyTheClearMilestonesAreTrackedEachUnderItsToken) {
    // A null token marks a level that must send nothing; 0 and 70 are such levels. Since type n
    // has token n, level 10 with tok06 means the call picked log type 6.
    const std::pair<int, const char*> levels[] = {{1, "tok05"},  {10, "tok06"},  {70, nullptr},
                                                  {80, "tok12"}, {200, "tok15"}, {0, nullptr}};
    for (const auto& [level, token] : levels) {
        SCOPED_TRACE(level);
        // The recorder accumulates lines, so it is emptied before each level and the comparison
        // covers that one call.
        sdks.Clear();
        AdjustManager::AppEventLevelClearLog(level);
        EXPECT_EQ(sdks.Lines(), token ? Lines{"adjust event [" + std::string(token) + "]"} : Lines{});
    }
}

TEST_F(Attribution, ALogTypeOutsideTheTableTracksAnEmptyToken) {
    AdjustManager::AppEventLog(AdjustLogType::None);
    // There are seventeen tokens, so 18 is the first number past the end of the table. The event
    // is still sent, with an empty token, while type 17 below gets the last real one.
    AdjustManager::AppEventLog(static_cast<AdjustLogType>(18));
    AdjustManager::AppEventLog(AdjustLogType::BonusSpin);
    EXPECT_EQ(sdks.Lines(), (Lines{"adjust event []", "adjust event []", "adjust event [tok17]"}));
}

TEST_F(Attribution, NoTokenOrSecretReachesTheDesktopLog) {
    // With no SDK installed the wrappers write their calls to the log instead, and that is what
    // the expectations below read.
    IAdjustSdk::Install(nullptr);
    ISingularSdk::Install(nullptr);
    AdjustManager::Initialize();
    AdjustManager::AppEventLog(AdjustLogType::LevelStart);
    AdjustManager::AppEventRevenueLog({"coin_pack", "100 coins", 0.99, "USD"});
    MNSingular::Send_AD_SingularEvent("Rewarded");
    EXPECT_TRUE(log->Contains("attribution event LevelStart"));
    EXPECT_TRUE(log->Contains("attribution event Revenue revenue 0.99 USD"));
    EXPECT_TRUE(log->Contains("second attribution event sng_ad_impression { sng_ad_type: Rewarded }"));
    // The whole log is searched, start-up lines included, for the app token, an event token and
    // the revenue token, because the names and amounts may be logged but the tokens may not.
    for (const auto& line : log->lines())
        for (const char* secret : {"apptoken1234", "tok04", "rev001"})
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
}

TEST_F(Attribution, TheAppAnalyticsSdkStartsOnlyWhenItsDependenciesAreThere) {
    // The component does its start-up by itself once frames are stepped. The expected lines fix
    // the order: the dependency question comes first, and the login event follows the user
    // settings and the time-out.
    engine::GameObject::Create("Analytics")->AddComponent<FirebaseHandler>();
    Step(2);
    EXPECT_EQ(sdks.Lines(), (Lines{"dependencies", "collection on", "property sign_up_method Google",
                                   "user id jivs_tqrf_459", "time-out 30", "event login {}"}));

    sdks.Clear();
    // The answer is changed before the second component gets a frame, so its question already
    // meets the missing state.
    sdks.AnswerDependencies(AppAnalyticsDependencyStatus::UnavailableMissing);
    auto* handler = engine::GameObject::Create("Analytics")->AddComponent<FirebaseHandler>();
    Step(2);
    // A single line means that start-up stopped at the question: no collection switch, user
    // property or login event followed.
    EXPECT_EQ(sdks.Lines(), Lines{"dependencies"});
    EXPECT_EQ(handler->_dependencyStatus, AppAnalyticsDependencyStatus::UnavailableMissing);
    EXPECT_TRUE(log->Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
}

TEST_F(Attribution, ACoinSenderLogsItsEventTheFlowAndTheStandardCurrencyEvent) {
    // One call yields three events in a fixed order: its own, COIN_FLOW with direction and place,
    // and the standard currency event. The direction matches the last one, earn_virtual_currency
    // for "earn" and spend_virtual_currency for "spend".
    FireBaseEvents::Instance()->FireBase_Coin_Earn_Ad_Double(50, "earn", "spin");
    FireBaseEvents::Instance()->FireBase_Coin_Consumed_Booster(7, "spend", "game");
    EXPECT_EQ(sdks.Lines(), (Lines{"event COIN_EARN_SPIN_AD_DOUBLE {valueToSum: #50}",
                                   "event COIN_FLOW {valueToSum: #50, CURRENCY_FLOW_TYPE: earn, WHERE: spin}",
                                   "event earn_virtual_currency {value: #50, virtual_currency_name: Coin}",
                                   "event COIN_CONSUMED_BOOSTER {valueToSum: #7}",
                                   "event COIN_FLOW {valueToSum: #7, CURRENCY_FLOW_TYPE: spend, WHERE: game}",
                                   "event spend_virtual_currency {value: #7, virtual_currency_name: Coin}"}));
}

TEST_F(Attribution, TheChildFlagSilencesEveryWrapper) {
    Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = true;
    // Wrapping the calls in std::function lets static and instance methods with different
    // arguments share one loop, each with a label for the failure trace.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"start", [] { AdjustManager::Initialize(); }},
        {"event", [] { AdjustManager::AppEventLog(AdjustLogType::SessionStart); }},
        {"milestone", [] { AdjustManager::AppEventLevelClearLog(10); }},
        {"revenue",
         [] {
             AdjustManager::AppEventRevenueLog({"p", "d", 1.99, "EUR"});
         }},
        {"second start", [] { MNSingular::Instance()->InitSingular(); }},
        {"advert", [] { MNSingular::Send_AD_SingularEvent("Interstitial"); }},
        {"purchase",
         [] {
             MNSingular::Send_IAP_SingulatEvent({"p", "d", 1.99, "EUR"});
         }},
        {"coins", [] { FireBaseEvents::Instance()->FireBase_Coin_Earn_Spin(5, "earn", "spin"); }},
    };
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        call();
        // One frame is stepped so that a wrapper that puts its sending off to the next frame would
        // be caught too.
        Step();
        EXPECT_EQ(sdks.Lines(), Lines{});
    }
}

}  // namespace
