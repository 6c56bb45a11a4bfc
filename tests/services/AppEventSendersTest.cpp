// The senders' own keys and values, through recording sinks.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "player/PlayerDataManager.h"
#include "services/AnalyticsGameFacts.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/game/RecordingAnalytics.h"
#include "ui/GameAnalyticsFacts.h"

namespace {

using B = BoosterType;
using engine::DateTime;
using engine::TimeSpan;
using testing_support::RecordedEvent;

// Runs the senders against a clock that moves only when a test advances it, which makes elapsed
// seconds and days exact. Tests prepare the player and the static scratch record, call one sender
// and compare the recorded keys, texts and sum.
class AppEventSenders : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene();
        AnalyticsGameFacts::Install(std::make_shared<GameAnalyticsFacts>());
        AppEventManager::m_TempBox = AppEventTempBox();
        clock = std::make_shared<engine::FixedClock>(DateTime(2026, 3, 11, 10, 0, 0, engine::DateTimeKind::Utc));
        // The fixed clock goes in before the player data and the hub are fetched, so the times
        // they take during start-up come from it and not from the real clock.
        engine::Clock::SetSource(clock);
        player = PlayerDataManager::Instance();
        hub = AppEventManager::Instance();
        Step();
        // Sets the scratch record's starting times to the fixed moment. Without it the first
        // time-spent measurement would have no known beginning.
        box().StampTimes();
    }
    void TearDown() override {
        // The clock source is shared by the whole process, so the real one must be back before
        // other tests run.
        engine::Clock::ResetSource();
        AppEventManager::m_TempBox = AppEventTempBox();
        HeadlessFixture::TearDown();
    }
    static AppEventTempBox& box() { return AppEventManager::m_TempBox; }
    // Returns the newest event of that name. If there is none, the test is marked as failed and an
    // empty event comes back, so the caller's checks go on without following a null pointer. The
    // empty event is static because the reference must outlive the call.
    const RecordedEvent& Last(const std::string& name) {
        const RecordedEvent* event = sinks.Last(name);
        static const RecordedEvent none{};
        EXPECT_NE(event, nullptr) << name;
        return event ? *event : none;
    }

    testing_support::RecordingAnalytics sinks;
    // Shared with the engine's clock, so advancing it here moves the time the senders see.
    std::shared_ptr<engine::FixedClock> clock;
    PlayerDataManager* player = nullptr;
    AppEventManager* hub = nullptr;
};

TEST_F(AppEventSenders, TheLevelStartSendsItsKeysInOrder) {
    // The balance is read from the player when the event is sent and is not passed to the call.
    player->Coin = 42;
    hub->SendAppEventLevelStart(1, 0, 0, 0, 0, 0, true);
    const std::vector<std::string> keys = {"LEVEL_NUMBER",
                                           "LEVEL_GAME_MODE",
                                           "PLATFORM",
                                           "PREVIOUSLY_PLAYED_COUNT",
                                           "PREVIOUSLY_CLEARED_COUNT",
                                           "PREVIOUSLY_FAIL_COUNT",
                                           "PREVIOUS_RECORD_NUMBER_OF_STARS",
                                           "PREVIOUS_RECORD_HIGH_SCORE",
                                           "LEVEL_TRY_TYPE",
                                           "PLAYER_LIFE_REMAINS",
                                           "PLAYER_DAYS_SINCE_INSTALL",
                                           "TIME_STAMP_DAY",
                                           "TIME_STAMP_TIME_IN_A_DAY",
                                           "PLAYER_COIN_BALANCE_BEFORE_EVENT",
                                           "VERSION_MOBILE_CLIENT"};
    const RecordedEvent& event = Last("LEVEL_STARTED_M");
    EXPECT_EQ(event.Keys(), keys);
    EXPECT_EQ(event.Value("LEVEL_TRY_TYPE"), "Retry");
    EXPECT_EQ(event.Value("PLAYER_COIN_BALANCE_BEFORE_EVENT"), "42");
    EXPECT_EQ(event.valueToSum, std::nullopt);
}

// Exactly five item keys are sent, in order of use, with NONE filling the free places. The count
// is that of the whole list: seven uses give five names and the number 7.
TEST_F(AppEventSenders, TheUsedItemsListNamesTheFirstFiveAndCountsThemAll) {
    struct ItemsCase {
        std::vector<B> used;
        std::vector<std::string> labels;
    };
    const ItemsCase cases[] = {
        {{}, {"NONE", "NONE", "NONE", "NONE", "NONE"}},
        {{B::Hammer, B::Shuffle, B::Move5}, {"Hammer", "Shuffle", "Move5", "NONE", "NONE"}},
        {{B::Hammer, B::CandyPack, B::HBomb, B::VBomb, B::Shuffle, B::Hammer, B::Hammer},
         {"Hammer", "Bomb", "H Bomb", "V Bomb", "Shuffle"}},
    };
    for (const ItemsCase& c : cases) {
        // Sets the list directly, which spares the test from sending a use event for each item.
        box().listUsedBoosterOrder = c.used;
        hub->SendAppEventLevelClear(2, 3, 9000, 4);
        const RecordedEvent& event = Last("LEVEL_CLEARED_M");
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(event.Value("ITEM_TYPE_USED_" + std::to_string(i + 1)), c.labels[static_cast<std::size_t>(i)]);
        EXPECT_EQ(event.Value("ITEM_TYPE_USED_6"), std::nullopt);
        EXPECT_EQ(event.Value("NUMBER_OF_ITEMS_USED"), std::to_string(c.used.size()));
        EXPECT_EQ(event.valueToSum, 3.0f);
    }
}

// The sum is the share of goals reached: of 20 goals 3, 0 and 2 are left, so 15 of 20 gives 0.75,
// and with all 20 left it is 0. A level without goals would divide by zero and reports 100
// instead. The quit state reads 0 as NO, -1 as YES and 1 as YES-retry.
TEST_F(AppEventSenders, TheFailureSumsTheShareOfGoalsDoneOrAHundredAndTellsHowThePlayerLeft) {
    struct FailCase {
        int total;
        std::vector<int> left;
        float valueToSum;
        int quit;
        const char* didQuit;
    };
    const FailCase cases[] = {
        {0, {}, 100.0f, 0, "NO"},
        {20, {3, 0, 2}, 0.75f, -1, "YES"},
        {20, {20}, 0.0f, 1, "YES-retry"},
    };
    for (const FailCase& c : cases) {
        box().totalCollectCount = c.total;
        box().didPlayerQuit = c.quit;
        hub->SendAppEventLevelFail(2, 1, 1200, 0, c.left);
        const RecordedEvent& event = Last("LEVEL_FAILED_M");
        // A missing sum turns into -1, which no case expects, so it fails the comparison.
        EXPECT_FLOAT_EQ(event.valueToSum.value_or(-1), c.valueToSum) << c.total;
        EXPECT_EQ(event.Value("DID_PLAYER_QUIT"), c.didQuit);
    }
}

TEST_F(AppEventSenders, PlayTimeIsTheSecondsSinceTheLevelStartedAndNeverNegative) {
    // Marks the start of the level, from which the play time is measured.
    box().InitGamePlay();
    clock->Advance(TimeSpan::FromSeconds(94.6));
    hub->SendAppEventLevelFail(2, 0, 0, 0, {});
    // The fraction is not cut off here: 94.6 seconds read as 95.
    EXPECT_EQ(Last("LEVEL_FAILED_M").Value("PLAYTIME_IN_SECONDS"), "95");
    // Puts the clock before the start of the level, at about minus 405 seconds. The play time is
    // held at 0 rather than going out negative.
    clock->Advance(TimeSpan::FromSeconds(-500));
    hub->SendAppEventLevelFail(2, 0, 0, 0, {});
    EXPECT_EQ(Last("LEVEL_FAILED_M").Value("PLAYTIME_IN_SECONDS"), "0");
}

TEST_F(AppEventSenders, TimeSpentGoesOnlyForLessThanTenMinutesButAlwaysRestartsTheClock) {
    clock->Advance(TimeSpan::FromSeconds(125.9));
    hub->SendAppEventTimeSpent(SceneType::Lobby, 3);
    // Time spent drops the fraction, so 125.9 seconds read as 125, unlike the play time of a
    // failed level.
    EXPECT_EQ(Last("TIME_SPENT_M_2").Value("TIME_SPENT_IN_SECOND"), "125");
    EXPECT_EQ(Last("TIME_SPENT_M_2").Value("WHERE"), "Lobby");
    // Exactly 600 seconds is already too long, so the count of sent events stays at 1.
    clock->Advance(TimeSpan::FromSeconds(600));
    hub->SendAppEventTimeSpent(SceneType::Game, 3);
    EXPECT_EQ(sinks.Count("TIME_SPENT_M_2"), 1);
    clock->Advance(TimeSpan::FromSeconds(30));
    hub->SendAppEventTimeSpent(SceneType::Game, 3);
    // Had the unsent call not restarted the measurement, 630 seconds would have passed by now and
    // this event would have been held back as well.
    EXPECT_EQ(Last("TIME_SPENT_M_2").Value("TIME_SPENT_IN_SECOND"), "30");
    EXPECT_EQ(Last("TIME_SPENT_M_2").Value("WHERE"), "In-game");
}

TEST_F(AppEventSenders, EachBoosterUseNamesTheOneBeforeIt) {
    const std::array<int, 2> goals{2, 3};
    // Nothing was used before this one, which is reported as ETC with a count of 0. The goals left
    // are added up: 2 and 3 give 5.
    hub->SendAppEventInGameItemUsed(4, 12, 2, B::Hammer, 25, 20, goals);
    EXPECT_EQ(Last("ITEM_INGAME_USED_M").Value("ITEM_TYPE_USED_RIGHT_BEFORE"), "ETC");
    EXPECT_EQ(Last("ITEM_INGAME_USED_M").Value("NUMBER_OF_ITEMS_ALREADY_USED"), "0");
    EXPECT_EQ(Last("ITEM_INGAME_USED_M").Value("LEVEL_OBJECTIVE_LEFT"), "5");
    hub->SendAppEventInGameItemUsed(4, 12, 1, B::Shuffle, 25, 19, goals);
    // The earlier call recorded its booster only after building its own event, so Hammer appears
    // here as the one before and the count has gone up to 1.
    EXPECT_EQ(Last("ITEM_INGAME_USED_M").Value("ITEM_TYPE_USED_RIGHT_BEFORE"), "Hammer");
    EXPECT_EQ(Last("ITEM_INGAME_USED_M").Value("NUMBER_OF_ITEMS_ALREADY_USED"), "1");
    EXPECT_EQ(Last("ITEM_INGAME_USED_M").valueToSum, 12.0f);
    // A new level starts the chain again.
    box().InitGamePlay();
    EXPECT_TRUE(box().listUsedBoosterOrder.empty());
    EXPECT_EQ(box().itemTypeUsedRightBefore, B::NONE);
}

TEST_F(AppEventSenders, AMovePackCountsItselfAndTheContinuesBeforeIt) {
    box().gameContinueCount = 2;
    box().isPurchaseInGameOver = true;
    // Of these three only Hammer and Shuffle count as items already paid for. The Move5 between
    // them is a move pack and is left out, which gives 2.
    box().listUsedBoosterOrder = {B::Hammer, B::Move5, B::Shuffle};
    hub->SendAppEventMovePackPurchased(B::Move5, 6, 9, box().gameContinueCount, 20, 11, {});
    const RecordedEvent& event = Last("MOVE_PACK_PURCHASED_M");
    // Two continues were made before, and this purchase is added to them, giving 3.
    EXPECT_EQ(event.Value("PURCHASE_COUNT_INCLUDING_THIS"), "3");
    EXPECT_EQ(event.Value("SPECIFIC_TYPE"), "5 Moves for 9 Coins");
    EXPECT_EQ(event.Value("COUNT_ALREADY_SPENT_INGAME_ITEM"), "2");
    EXPECT_EQ(event.Value("THROUGH_WHERE"), "Ingame Icon");
    EXPECT_EQ(event.Value("MOVE_PACK_PURCHASED_POPUP_TYPE"), "More than one");
}

TEST_F(AppEventSenders, TheFirstLossOfTheInstallationIsStoredSoItGoesOnce) {
    EXPECT_FALSE(box().IsFirstLevelFail);
    hub->SendAppEventFirstTimeLevelFailed(5);
    EXPECT_EQ(Last("FIRST_TIME_LEVEL_FAILED_M").valueToSum, 5.0f);
    Restart();
    LoadEmptyScene();
    // Empties the scratch record after the restart, so a true flag at the end can only have come
    // from the stored value.
    AppEventManager::m_TempBox = AppEventTempBox();
    // The hub has to be fetched again for the restarted engine, and the step after it lets the hub
    // load the stored flag.
    AppEventManager::Instance();
    Step();
    EXPECT_TRUE(box().IsFirstLevelFail);
}

TEST_F(AppEventSenders, UnmatchedSwapsAreReportedOnlyWhenThereWereSomeAndReshufflesAlways) {
    hub->SendAppEventMISCUnMatchedMove(GameFailResultReason::Clear, 2);
    hub->SendAppEventShuffleOccurred(2, true, 0);
    // With no unmatched swap counted, the first call sends nothing. The reshuffle is sent even
    // with a count of 0, so it is the only name on the social side.
    EXPECT_EQ(sinks.Names("social"), (std::vector<std::string>{"MISC_SHUFFLE_OCCURRED_M"}));
    EXPECT_EQ(Last("MISC_SHUFFLE_OCCURRED_M").Value("HOW_MANY_TIMES"), "0");
    box().GameUnMatchedMoveBlockCount = 2;
    // A cleared level and a manual quit have texts of their own, and another reason such as Other
    // reads as Failed. The sum is the number of unmatched swaps.
    const std::pair<GameFailResultReason, const char*> cases[] = {
        {GameFailResultReason::Clear, "Cleared"},
        {GameFailResultReason::UserManualQuitButton, "Dropped"},
        {GameFailResultReason::Other, "Failed"}};
    for (const auto& [reason, finished] : cases) {
        hub->SendAppEventMISCUnMatchedMove(reason, 2);
        EXPECT_EQ(Last("MISC_PERFORM_UNMATCHED_MOVE_M").Value("FINISHED_LEVEL_AS"), finished);
        EXPECT_EQ(Last("MISC_PERFORM_UNMATCHED_MOVE_M").valueToSum, 2.0f);
    }
}

TEST_F(AppEventSenders, PurchasesReportTheirPositionFirstTimeAndProductIndex) {
    // A pay count of zero is what makes both purchase events say YES to a first purchase.
    player->PayCount = 0;
    // The product type is not an argument of the purchase senders. They take it from the scratch
    // record, so it must be set before the calls.
    box().coinProductType = AppEventManager::CoinPurchasedProductType::Double_Coin_Pack;
    hub->SendAppEventCoinPurchased(-1, 10, 110, 100, 3, 1.99f);
    hub->SendAppEventPurchased(-1, 10, 100, 3, 1.99f);
    hub->SendAppEventFirstTimePurchase(-1, 10, 100, 3, 1.99f, 4);
    for (const char* name : {"COIN_PURCHASED_M", "PURCHASES_M"}) {
        EXPECT_EQ(Last(name).Value("POSITION_IN_THE_LIST"), "3") << name;
        EXPECT_EQ(Last(name).Value("IS_FIRST_TIME_PURCHASE"), "YES") << name;
        EXPECT_EQ(Last(name).Value("PRODUCT_TYPE"), "Double Coin Pack") << name;
    }
    EXPECT_EQ(Last("PURCHASES_M").valueToSum, 1.99f);
    const RecordedEvent& first = Last("FIRST_TIME_PURCHASE_M");
    EXPECT_EQ(first.Value("PRODUCT_ID_INTERNAL"), "4");
    // The sum repeats the days since install. If that key were missing, the text nan would become
    // a number equal to nothing, itself included, and the check would fail.
    EXPECT_EQ(first.valueToSum, std::stof(first.Value("PLAYER_DAYS_SINCE_INSTALL").value_or("nan")));
}

TEST_F(AppEventSenders, FunnelStepsMeasureFromThePreviousStep) {
    using T = AppEventManager::PurchaseTypeOfPopup;
    hub->SendAppEventPurchaseFunnelPopupShown(T::Regual_Coin_Store);
    // The text comes straight from the enumerator, so its spelling is part of the value that is
    // sent.
    EXPECT_EQ(Last("PURCHASE_FUNNEL_POPUP_SHOWN_M_1").Value("TYPE_OF_POPUP"), "Regual Coin Store");
    clock->Advance(TimeSpan::FromSeconds(4.5));
    // The caller works out the elapsed time from the moment the previous step left in the scratch
    // record. The cast drops the fraction, so 4.5 seconds become 4.
    const int since = static_cast<int>((engine::Clock::Now() - box().PurchaseFunnelStepElapsedTime).TotalSeconds());
    hub->SendAppEventPurchaseFunnelButtonClicked(T::Regual_Coin_Store, 2, 0.99f, since);
    EXPECT_EQ(Last("PURCHASE_FUNNEL_BUTTON_CLICKED_M_1").Value("TIME_ELAPSED_SINCE_LAST_STEP_IN_SEC"), "4");
    // A click stores the present moment in turn, so that the next step is measured from here and
    // not from the popup.
    EXPECT_EQ(box().PurchaseFunnelStepElapsedTime.Ticks(), engine::Clock::Now().Ticks());
    hub->SendAppEventPurchaseFunnelConversionRate(T::GameOver, AppEventManager::PurchaseReachedStep::Purchased, 5, 1,
                                                  0.99f, 0);
    // Steps go out with their number in front, and reaching the purchase gives a sum of 1.
    EXPECT_EQ(Last("PURCHASE_FUNNEL_CONVERSION_RATE_M_1").Value("PURCHASE_STEP_REACHED"), "3. Purchased");
    EXPECT_EQ(Last("PURCHASE_FUNNEL_CONVERSION_RATE_M_1").valueToSum, 1.0f);
}

TEST_F(AppEventSenders, CoinSpendsAddUpAndNameTheirItemCount) {
    using C = AppEventManager::CoinCategory;
    hub->SendAppEventCoinConsumed(30, 2, 100, 70, C::InGameItem, "Hammer", 0);
    // A count of 0 leaves the name alone, while a count of 2 is added after a space.
    EXPECT_EQ(Last("COIN_CONSUMED_M").Value("TYPE_SPECIFIC_EARNED"), "Hammer");
    hub->SendAppEventCoinConsumed(45, 2, 70, 25, C::InGameItem, "Hammer", 2);
    EXPECT_EQ(Last("COIN_CONSUMED_M").Value("TYPE_SPECIFIC_EARNED"), "Hammer 2");
    EXPECT_EQ(box().TotalSpentCoin, 75);
    hub->SendAppEventRandomBoxClosedByX();
    hub->SendAppEventCoinEarned(2, 0, 5, 5, AppEventManager::ItemEarnedBy::Purchased_with_Real_Money);
    EXPECT_EQ(Last("COIN_EARNED_M").Value("EARNED_BY"), "Purchased with Real Money");
}

TEST_F(AppEventSenders, SpinsAndBoxesReportTheirOwnTexts) {
    // The limit lies at 50 coins: 49 is still under, and exactly 50 already counts as up.
    for (const auto& [coins, type] : {std::pair{49, "50 Coin Under Spin"}, std::pair{50, "50 Coin Up Spin"}}) {
        player->Coin = coins;
        hub->SendAppEventSeansonSpinEventCollected("Christmas", 7, 0, 3, "30% SALE");
        EXPECT_EQ(Last("COMMONEVENT_SPIN_COLLECTED").Value("COMMONEVENT_SPIN_TYPE"), type);
        EXPECT_EQ(Last("COMMONEVENT_SPIN_COLLECTED").Value("SPIN_TYPE"), "Free");
    }
    // 36 hours are one and a half days. The text shows the whole day only, while the sum keeps the
    // half.
    player->lastRecvDailyBonusDateTime = engine::Clock::Now().AddHours(-36);
    hub->SendAppEventDailySpinBonusCollected(false, 2, ServerItemIndex::Coin, 5, true);
    EXPECT_EQ(Last("DAILY_SPIN_COLLECTED").Value("DAYS_SINCE_LAST_BONUS_COLLECTED"), "1");
    EXPECT_FLOAT_EQ(Last("DAILY_SPIN_COLLECTED").valueToSum.value_or(0), 1.5f);
    EXPECT_EQ(Last("DAILY_SPIN_COLLECTED").Value("ACCESSED_BY"), "Icon in Lobby");
    // Only a value of 2 counts as a conversion and gives 1; both 1 and 3 give 0.
    for (int opened : {1, 2, 3}) {
        hub->SendAppEventRandomBoxResult(opened, 10, true, 50, ServerItemIndex::BoosterHammer, 2);
        EXPECT_EQ(Last("RANDOMBOX_CONVERSION_M").valueToSum, opened == 2 ? 1.0f : 0.0f);
    }
    // This reads the last event of the loop. The item appears under its short label here, whereas
    // the bonus box advert below uses the enumerator name BoosterHammer.
    EXPECT_EQ(Last("RANDOMBOX_CONVERSION_M").Value("TYPE_SPECIFIC_EARNED"), "Hammer +2");
}

TEST_F(AppEventSenders, AdvertEventsNameTheirRewards) {
    using A = AppEventManager::AdAccessedBy;
    // The first four fields are the arguments of the call, and the last two are the texts expected
    // for the kind of reward and for the reward itself.
    struct RewardCase {
        A by;
        AdRewardType type;
        int n;
        ServerItemIndex item;
        const char* kind;
        const char* specific;
    };
    const RewardCase cases[] = {
        {A::Life_Store, AdRewardType::Life, 1, ServerItemIndex::None, "Life", "Life +1"},
        {A::PreMoveBooster, AdRewardType::PreBooster, 1, ServerItemIndex::None, "PreBooster", "Pre Booster : Move+1"},
        {A::Free_Gift, AdRewardType::BonusBox, 2, ServerItemIndex::BoosterHammer, "BonusBox", "BoosterHammer +2"},
        {A::Game_Continue, AdRewardType::ETC, 3, ServerItemIndex::None, "Etc", ""},
    };
    for (const RewardCase& c : cases) {
        hub->SendAppEventAdCompleteSimple(c.by, c.type, c.n, c.item);
        const RecordedEvent& event = Last("REWARD_AD_WATCHING_COMPLETED_SIMPLE");
        EXPECT_EQ(event.Value("AD_REWARD_TYPE"), c.kind);
        EXPECT_EQ(event.Value("AD_REWARD_TYPE_SPECIFIC_EARNED"), c.specific);
        EXPECT_TRUE(event.Value("PLAYER_COIN_BALANCE_BEFORE_EVENT").has_value());
    }
    hub->SendAppEventAdWatchingFunnel(AppEventManager::AdCompletedStepReached::Completed, 12, 3, 40, AdRewardType::Coin,
                                      1, A::Coin_Store_Popup);
    const RecordedEvent& funnel = Last("REWARD_AD_CONVERSION_RATE_M_7");
    // As in the purchase funnel, the step carries its number, and a completed advert gives a sum
    // of 1.
    EXPECT_EQ(funnel.Value("AD_COMPLETED_STEP_REACHED"), "3. Completed");
    EXPECT_EQ(funnel.Value("AD_REWARD_TYPE_SPECIFIC"), "Coin +1");
    EXPECT_EQ(funnel.Value("DID_PLAYER_EVER_WATCH_AD"), "NO");
    EXPECT_EQ(funnel.valueToSum, 1.0f);
    hub->SendAppEventShowIntetstitialAD(A::Game_Exit);
    const RecordedEvent& shown = Last("INTERSTITIAL_AD_WATCHING_M");
    EXPECT_EQ(shown.Value("ACCESSED_BY"), "Game Exit");
    // The interstitial event has no balance key at all, in contrast to the rewarded adverts above.
    EXPECT_EQ(shown.Value("PLAYER_COIN_BALANCE_BEFORE_EVENT"), std::nullopt);
}

TEST_F(AppEventSenders, AdvertLoyaltyWeighsAdvertsAgainstDaysSinceInstall) {
    struct LoyaltyCase {
        int days;
        int adverts;
        const char* loyalty;
    };
    // With at least as many adverts as days the value is their whole quotient: 25 over 10 gives 2.
    // With fewer it is turned round and negative: 10 over 3 gives -3. No adverts in 4 days gives
    // -1000, and an install today gives 0. Without an install time the days count as -1, and 5
    // adverts give -5.
    const LoyaltyCase cases[] = {{0, 7, "0"}, {10, 25, "2"}, {10, 3, "-3"}, {4, 0, "-1000"}, {-1, 5, "-5"}};
    const DateTime today = engine::Clock::Now();
    for (const LoyaltyCase& c : cases) {
        // Install c.days ago in the morning, or none for -1.
        player->installTime = c.days < 0 ? 0
                                         : DateTime(today.Year(), today.Month(), today.Day(), engine::DateTimeKind::Utc)
                                               .AddDays(-c.days)
                                               .AddHours(1)
                                               .Ticks();
        player->adsCount = c.adverts;
        hub->SendAppEventPlayerSessionStart(-1, AppEventManager::SessionStartedAs::First_Launch);
        const RecordedEvent& event = Last("PLAYER_SESSION_START_M");
        EXPECT_EQ(event.Value("ADS_LOYALTY"), c.loyalty) << c.days << " days, " << c.adverts;
        EXPECT_EQ(event.Value("SESSION_STARTED_AS"), "First Launch");
    }
    hub->SendAppEventPlayerADSource();
    const RecordedEvent& source = Last("SEGMENT_UA_SOURCE_M");
    // With no advertising source known for the player, the install is presumed organic and both
    // names read as N/A.
    EXPECT_EQ(source.Value("IS_ORGANIC_PRESUMABLY"), "YES");
    EXPECT_EQ(source.Value("AD_NETWORK"), "N/A");
    EXPECT_EQ(source.Value("AD_CAMPAIGN_NAME"), "N/A");
    hub->SendAppEventGetPermissionPublish(AppEventManager::GetPermissionActionType::Response_Later);
    // Putting the answer off gives a negative sum. The action text keeps the underscore of its
    // enumerator, unlike the session text First Launch above.
    EXPECT_EQ(Last("FB_API_POPUP_POSTING_M").valueToSum, -1.0f);
    EXPECT_EQ(Last("FB_API_POPUP_POSTING_M").Value("ACTION_TYPE"), "Response_Later");
}

TEST_F(AppEventSenders, TheLevelClearPopupSendsItsClosingActionOnlyOnceFilled) {
    // A fresh scratch record holds no closing action, and the sender then stays silent rather than
    // sending an empty one.
    hub->SendAppEventPopupLevelCleared();
    EXPECT_EQ(sinks.Count("POPUP_LEVEL_CLEARED"), 0);
    using Action = AppEventManager::StageClearPopupClosedAction;
    for (const auto& [action, text] :
         {std::pair{Action::Close, "X"}, std::pair{Action::Next, "Next"}, std::pair{Action::Invite, "Invite"}}) {
        // The action reaches the sender through the scratch record, so it must be set before the
        // call. Close is sent as X, the other two under their own names.
        box().stageClearedPopupClosedAction = action;
        hub->SendAppEventPopupLevelCleared();
        EXPECT_EQ(Last("POPUP_LEVEL_CLEARED").Value("PLAYER_ACTION"), text);
    }
}

}  // namespace
