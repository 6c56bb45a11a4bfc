/*
 * Drives the event hub headlessly and checks what reaches the recording sinks: label texts, the
 * social and app-analytics gates, the shared scratch record and the counters loaded from
 * PlayerPrefs. The fixture installs the game facts, resets the static scratch record and the
 * privacy singleton, then fetches the hub and runs one engine step, so that its tests begin from a
 * known state. A test then sets the player, the privacy flag or the stored values, calls a sender
 * on the hub, and looks the event up by name. The label table test needs no engine and runs
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "frame/BuildInfoSettings.h"
#include "frame/GlobalSetting.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "player/PlayerDataManager.h"
#include "services/AnalyticsGameFacts.h"
#include "services/AppEventManager.h"
#include "services/AppEventParams.h"
#include "services/AppEventTempBox.h"
#include "services/LogAppAnalyticsSink.h"
#include "services/LogSocialAppEventSink.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/game/RecordingAnalytics.h"
#include "ui/GameAnalyticsFacts.h"

namespace {

using testing_support::RecordingAnalytics;
using Box = AppEventTempBox;

// Answers as if the level editor were running. In the gate table this alone closes the social gate
// and leaves the analytics gate open.
class EditorFacts : public AnalyticsGameFacts {
public:
    bool IsMapTool() const override { return true; }
};

class AppEventHub : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene();
        AnalyticsGameFacts::Install(std::make_shared<GameAnalyticsFacts>());
        // The scratch record is a static member, so without this reset the coins and items counted
        // by one test would show up in the next.
        AppEventManager::m_TempBox = Box();
        Olmo::PrivacyPolicyAdapter::Instance() = Olmo::PrivacyPolicyAdapter();
        BuildInfoSettings::Instance()->SetBuildVersion("1.2.3");
        player = PlayerDataManager::Instance();
        hub = AppEventManager::Instance();
        Step();
    }
    void TearDown() override {
        // Facts, privacy settings and scratch record all outlive the fixture. A child flag left
        // on, for example, would silence the events of whichever test runs next.
        AnalyticsGameFacts::Install(nullptr);
        Olmo::PrivacyPolicyAdapter::Instance() = Olmo::PrivacyPolicyAdapter();
        AppEventManager::m_TempBox = Box();
        HeadlessFixture::TearDown();
    }

    // Built together with the fixture object, so the recorder is already there when SetUp fetches
    // the hub.
    RecordingAnalytics sinks;
    PlayerDataManager* player = nullptr;
    AppEventManager* hub = nullptr;
};

// Inside a name, __x__ becomes a colon between spaces, __y__ a dash between spaces and __z_ a
// space and a plus; underscores left over become spaces. The markers have to be handled before the
// plain underscores, or they would be broken up. NULL counts as a whole word and an empty name
// stays empty.
TEST(AppEventLabel, TheLabelRuleTurnsValueNamesIntoTexts) {
    const std::pair<const char*, const char*> cases[] = {
        {"No_more_life_Popup", "No more life Popup"},
        {"Push__x__1_More_Expensive_Proposal", "Push : 1 More Expensive Proposal"},
        {"Friend_Help__y__Normal", "Friend Help - Normal"},
        {"Free__z_5_Moves_for_First_Time_Failure", "Free +5 Moves for First Time Failure"},
        {"NULL", "N/A"},
        {"Relaunched", "Relaunched"},
        {"", ""},
    };
    for (const auto& [name, label] : cases) EXPECT_EQ(AppEventManager::GetLogTypeString(name), label) << name;
    EXPECT_EQ(AppEventManager::Label(AppEventManager::LevelPlayType::NULL_), "N/A");
    // Zero and negative values have no play type and read as N/A, while 7 is a normal level.
    EXPECT_EQ(AppEventManager::GetLevelPlayType(0), "N/A");
    EXPECT_EQ(AppEventManager::GetLevelPlayType(-3), "N/A");
    EXPECT_EQ(AppEventManager::GetLevelPlayType(7), "Normal");
}

TEST_F(AppEventHub, TheClearedLevelLoginLabelNamesTheLevelBeforeTheCurrentOne) {
    player->CurrentLevelNo = 12;
    // The enumerator's trailing underscore turns into the space before the number, and the number
    // is one below CurrentLevelNo: 12 gives 11.
    EXPECT_EQ(AppEventManager::Label(AppEventManager::FacebookLoginFromWhere::Auto_Popup__x__Cleared_Level_),
              "Auto Popup : Cleared Level 11");
}

TEST_F(AppEventHub, TheGatesStopInTheirOrderAndOnlyTheSocialOneWaitsForTheNetworkAndTheEditor) {
    // The first three flags are the inputs. The last two tell whether one event is expected
    // through each gate.
    struct GateCase {
        const char* what;
        bool editor, initialised, child;
        bool social, analytics;
    };
    const GateCase cases[] = {
        {"open", false, true, false, true, true},
        {"level editor", true, true, false, false, true},
        {"social network not started", false, false, false, false, true},
        {"child", false, true, true, false, false},
        {"editor and child", true, true, true, false, false},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder keeps counting across cases, so without this a later row would still see
        // the events of an earlier one.
        sinks.Clear();
        AnalyticsGameFacts::Install(c.editor ? std::make_shared<EditorFacts>() : nullptr);
        sinks.SetSocialInitialized(c.initialised);
        Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = c.child;
        hub->SendAppEventLevelStart(3, 0, 0, 0, 0, 0, false);
        hub->SendFirebaseAppEvent_LvStart(3);
        EXPECT_EQ(sinks.Count("LEVEL_STARTED_M"), c.social ? 1 : 0);
        EXPECT_EQ(sinks.Count("VX_LV_START"), c.analytics ? 1 : 0);
    }
}

TEST_F(AppEventHub, TheSocialGateSetsTheBuildVersionInPlaceOfTheCommonOneAndAnEventWithoutParametersGetsNone) {
    GlobalSetting::Load();
    hub->SendAppEventLifeStoreAction(4, true, 2, AppEventManager::UserActionLifeStore::LifeAD);
    const auto* event = sinks.Last("LIFESTORE_ACTION");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("VERSION_MOBILE_CLIENT"), "1.2.3");
    const std::vector<std::string> keys = event->Keys();
    // The common value's place is kept: after PLAYER_LIFE_REMAINS, before OPEN_CAUSE.
    const auto at = std::find(keys.begin(), keys.end(), "VERSION_MOBILE_CLIENT");
    // Stops the test here if the key is absent, because the next lines read the neighbours through
    // this iterator.
    ASSERT_NE(at, keys.end());
    EXPECT_EQ(*(at - 1), "PLAYER_LIFE_REMAINS");
    EXPECT_EQ(*(at + 1), "OPEN_CAUSE");
    EXPECT_EQ(event->Value("USER_ACTION_LIFESTORE"), "LifeAD");
    EXPECT_EQ(event->valueToSum, std::nullopt);

    hub->SendAppEventPreBoosterBuyAndStock();
    const auto* bare = sinks.Last("PREBOOSTER_BUY_AND_STOCK");
    ASSERT_NE(bare, nullptr);
    // The version is not added to an event sent without parameters, so no parameter set comes into
    // being just to hold it. Such an event still carries a sum of 1.
    EXPECT_FALSE(bare->hasParams);
    EXPECT_EQ(bare->valueToSum, 1.0f);
}

TEST_F(AppEventHub, TheChildFlagSilencesBothGatesWhileTheScratchRecordStillCounts) {
    Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = true;
    // The senders update the scratch record even when the gate drops the event: 30 and 45 coins
    // add up to 75 although neither sink hears of them.
    hub->SendAppEventCoinConsumed(30, 2, 100, 70, AppEventManager::CoinCategory::InGameItem, "Hammer", 1);
    hub->SendAppEventCoinConsumed(45, 2, 70, 25, AppEventManager::CoinCategory::Life, "Life", 2);
    const std::array<int, 2> goals{3, 4};
    hub->SendAppEventInGameItemUsed(2, 10, 1, BoosterType::Hammer, 20, 12, goals);
    hub->SendAppEventFirstTimeLevelFailed(2);
    hub->SendAppEventTimeSpent(SceneType::Lobby, 2);
    hub->SendFirebaseAppEvent_AppOpen();
    EXPECT_TRUE(sinks.events().empty());
    const Box& box = AppEventManager::m_TempBox;
    EXPECT_EQ(box.TotalSpentCoin, 75);
    EXPECT_EQ(box.TotalSpendInGameItemsCount, 1);
    EXPECT_EQ(box.NumOfItemsAlreadyUsedInLevel, 1);
    EXPECT_EQ(box.itemTypeUsedRightBefore, BoosterType::Hammer);
    EXPECT_TRUE(box.IsFirstLevelFail);
    // The first failure is written to PlayerPrefs as well, so a blocked event still uses up the
    // one-time flag.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstLevelFail", 0), 1);

    // Once grown up, the session's counts go out.
    Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = false;
    hub->SendAppEventCoinConsumed(5, 2, 25, 20, AppEventManager::CoinCategory::Move, "5 Moves for 9 Coins", 0);
    const auto* event = sinks.Last("COIN_CONSUMED_M");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->Value("TYPE_SPECIFIC_EARNED"), "5 Moves for 9 Coins");
    EXPECT_EQ(event->Value("CATEGORY"), "Move+");
}

TEST_F(AppEventHub, TheAppAnalyticsGateSendsEveryValueAsTextInTheDictionaryOrder) {
    AppEventParams params;
    params.Set("B", 7);
    params.Set("A", true);
    params.Set("C", SceneType::Lobby);
    params.Set("D", "text");
    params.Set("E", 1.5f);
    params.Set("F", static_cast<SceneType>(42));
    // Setting B again replaces its value but keeps its first place, so B still leads the list, now
    // with -3. The unnamed scene value 42 falls back to its number.
    params.Set("B", -3);
    hub->FirebaseAppEvent("VX_TEST", params);
    const auto* event = sinks.Last("VX_TEST");
    ASSERT_NE(event, nullptr);
    const std::vector<std::pair<std::string, std::string>> expected = {{"B", "-3"},   {"A", "True"}, {"C", "Lobby"},
                                                                       {"D", "text"}, {"E", "1.5"},  {"F", "42"}};
    EXPECT_EQ(event->params, expected);
}

TEST_F(AppEventHub, TheDesktopSinksWriteOneLineWithTheNameAndThePairsInOrder) {
    AppEventParams params;
    params.Set("LEVEL_NUMBER", 4);
    params.Set("LEVEL_TRY_TYPE", "Retry");
    // The sum stands between name and pairs and is left out when absent; 3.0 prints as 3. A null
    // parameter set drops the braces too.
    EXPECT_EQ(LogSocialAppEventSink::Line("LEVEL_STARTED_M", std::nullopt, &params),
              "LEVEL_STARTED_M { LEVEL_NUMBER: 4, LEVEL_TRY_TYPE: Retry }");
    EXPECT_EQ(LogSocialAppEventSink::Line("LEVEL_CLEARED_M", 3.0f, &params),
              "LEVEL_CLEARED_M 3 { LEVEL_NUMBER: 4, LEVEL_TRY_TYPE: Retry }");
    EXPECT_EQ(LogSocialAppEventSink::Line("PREBOOSTER_BUY_AND_STOCK", 1.0f, nullptr), "PREBOOSTER_BUY_AND_STOCK 1");
    const std::vector<AppAnalyticsSink::Parameter> pairs = {{"LV", "4"}, {"IS_TEST", "0"}};
    EXPECT_EQ(LogAppAnalyticsSink::Line("VX_LV_START", pairs), "VX_LV_START { LV: 4, IS_TEST: 0 }");
}

TEST_F(AppEventHub, TheStartLoadsTheStoredCountersAndAValueThatIsNoNumberReadsAsItsDefault) {
    engine::PlayerPrefs::SetInt("FirstLevelFail", 1);
    engine::PlayerPrefs::SetInt("CountFailStreak", 4);
    engine::PlayerPrefs::SetString("OCC_LevelCountForTokenTime", "many");
    engine::PlayerPrefs::SetString("OCC_DungeonOpenCount", "7x");
    engine::PlayerPrefs::SetInt("OCC_TokenCountSwitch", 1);
    engine::PlayerPrefs::SetInt("OCC_MidRewardFailedCount", 9);
    // The step in SetUp came before these values were stored, so Start is called again to read
    // them. Neither "many" nor "7x" is taken as a number, not even the leading 7, and the defaults
    // differ: 1 for the token level count, 0 for the dungeon count.
    hub->Start();
    const Box& box = AppEventManager::m_TempBox;
    EXPECT_TRUE(box.IsFirstLevelFail);
    EXPECT_FALSE(box.IsFirstLifeZero);
    EXPECT_EQ(box.countFailStreak, 4);
    EXPECT_EQ(box.LevelCountForTokenTime, 1);
    EXPECT_EQ(box.DungeonOpenCount, 0);
    EXPECT_TRUE(box.TokenCountSwitch);
    EXPECT_EQ(box.MidRewardFailedCount, 9);
}

}  // namespace
