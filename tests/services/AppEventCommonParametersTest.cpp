/*
 * Checks the values that analytics events share, as worked out from the player's data, the clock,
 * stored preferences and the game's popup facts. A test fixes the clock and sets the fields it
 * needs, then has AppEventCommonParameters write a parameter into an empty set and reads it back
 * under the enum's name. Many cases concern bad input, such as future times or totals that are no
 * amount, which must give a marker or zero. The clock source, day names and temp box are shared by
 * the whole process, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "level/QbUtils.h"
#include "player/PlayerDataManager.h"
#include "services/AnalyticsGameFacts.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventManager.h"
#include "services/AppEventParams.h"
#include "services/AppEventTempBox.h"
#include "tests/support/HeadlessFixture.h"
#include "ui/GameAnalyticsFacts.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Common = AppEventCommonParameters;
using P = AppEventCommonParam::ParamType;

// Runs without the game's scenes: an empty scene, the two managers and a fixed clock are enough to
// work out the values.
class CommonParameters : public testing_support::HeadlessFixture {
protected:
    // The facts are installed and the temp box emptied before the managers are fetched and
    // stepped. The clock is fixed last, so the time tests start from is not affected by the
    // managers' first frame.
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene();
        AnalyticsGameFacts::Install(std::make_shared<GameAnalyticsFacts>());
        AppEventManager::m_TempBox = AppEventTempBox();
        player = PlayerDataManager::Instance();
        hub = AppEventManager::Instance();
        Step();
        SetLocal(2026, 3, 11, 14, 59, 0);
    }
    void TearDown() override {
        // A clock left fixed would stop time for whatever test runs next, and replaced day names
        // would show up in its texts.
        engine::Clock::ResetSource();
        Common::ResetDayNames();
        AppEventManager::m_TempBox = AppEventTempBox();
        HeadlessFixture::TearDown();
    }
    // The clock at a local time of a zone offset hours from UTC.
    void SetLocal(int y, int mo, int d, int h, int mi, int s, double offsetHours = 0) {
        // Local time is UTC plus the offset, so the offset is taken off to get the instant the
        // clock holds. 01:00 on the 16th with offset 2 becomes 23:00 UTC on the 15th.
        const TimeSpan offset = TimeSpan::FromHours(offsetHours);
        const DateTime local(y, mo, d, h, mi, s, DateTimeKind::Utc);
        engine::Clock::SetSource(std::make_shared<engine::FixedClock>(local.Add(-offset), offset));
    }
    AppEventValue Param(P type) {
        AppEventParams params;
        Common::SetParam(params, type);
        const AppEventValue* value = params.Find(engine::EnumName(type));
        return value ? *value : AppEventValue("<none>");
    }
    std::string Text(P type) { return Param(type).ToText(); }

    PlayerDataManager* player = nullptr;
    AppEventManager* hub = nullptr;
};

// Minutes fall back to 0 or 30: 59 gives 30, 29 gives 0 and 30 stays. The 40 seconds in each case
// must not push the stamp forward.
TEST_F(CommonParameters, TheHalfHourStampRoundsTheMinutesDown) {
    const std::tuple<int, int, const char*> cases[] = {
        {14, 59, "14:30"}, {9, 5, "09:00"}, {0, 0, "00:00"}, {23, 30, "23:30"}, {12, 29, "12:00"}};
    for (const auto& [hour, minute, stamp] : cases) {
        SetLocal(2026, 3, 11, hour, minute, 40);
        EXPECT_EQ(Text(P::TIME_STAMP_TIME_IN_A_DAY), stamp) << hour << ":" << minute;
    }
}

// Seconds go up to the next ten, and minutes are taken from the rounded figure. So 3599 s becomes
// 3600 and counts as 60 minutes, where the raw time would give 59.
TEST_F(CommonParameters, SessionSecondsRoundUpToTensAndMinutesFollowThem) {
    struct SessionCase {
        std::int64_t elapsed;
        int seconds, minutes;
    };
    const SessionCase cases[] = {{0, 0, 0},
                                 {1, 10, 0},
                                 {10, 10, 0},
                                 {25, 30, 0},
                                 {61, 70, 1},
                                 {3599, 3600, 60},
                                 // A clock set back counts as no time.
                                 {-40, 0, 0}};
    // The fixed clock does not move between cases, so each elapsed time is exact to the second.
    const std::int64_t now = QbUtils::ConvertToTimestamp(engine::Clock::UtcNow());
    for (const SessionCase& c : cases) {
        hub->startTimeAfterLogin = now - c.elapsed;
        EXPECT_EQ(Text(P::SESSION_TIME_IN_SECONDS), std::to_string(c.seconds)) << c.elapsed;
        EXPECT_EQ(Text(P::SESSION_TIME_IN_MINUTES), std::to_string(c.minutes)) << c.elapsed;
    }
    // A start from another age does not wrap the count.
    hub->startTimeAfterLogin = std::numeric_limits<std::int64_t>::min() / 2;
    // The elapsed time is near 4.6e18 s, far more than 32 bits hold. Cut down carelessly it could
    // turn negative or zero.
    EXPECT_GT(Param(P::SESSION_TIME_IN_SECONDS).AsInt(), 0);
}

// A life taken for the level in play is counted as still there: 3 with one pending reads 4, but 5
// stays 5.
TEST_F(CommonParameters, LivesTextCountsThePendingLifeBackUpToFiveOrSaysUnlimited) {
    struct LivesCase {
        int lives;
        bool pending;
        const char* text;
    };
    for (const LivesCase& c :
         {LivesCase{5, true, "5"}, LivesCase{3, true, "4"}, LivesCase{3, false, "3"}, LivesCase{0, false, "0"}}) {
        player->Life = c.lives;
        player->NeedGameClearAfterLifeIncrease = c.pending;
        EXPECT_EQ(Text(P::PLAYER_LIFE_REMAINS), c.text) << c.lives << " " << c.pending;
    }
    // Unlimited time wins over the count, which the last case left at 0.
    player->IncInifityLifeTime(600);
    EXPECT_EQ(Text(P::PLAYER_LIFE_REMAINS), "Unlimited Life");
}

// The average is rounded to a tenth: 10 / 3 gives 3.3, 4.99 gives 5.0 and 0.125 gives 0.1.
// Negative, infinite and NaN totals, or a negative count, give the integer 0.
TEST_F(CommonParameters, TheAveragePriceIsAnIntegerWithoutPurchasesAndATenthOfADollarWithThem) {
    struct PriceCase {
        float total;
        int count;
        AppEventValue value;
    };
    const PriceCase cases[] = {
        {0, 0, AppEventValue(0)},
        {10.0f, 3, AppEventValue(3.3f)},
        {4.99f, 1, AppEventValue(5.0f)},
        {0.25f, 2, AppEventValue(0.1f)},
        // A total that is no amount gives the no-purchase value.
        {-5.0f, 2, AppEventValue(0)},
        {std::numeric_limits<float>::quiet_NaN(), 1, AppEventValue(0)},
        {std::numeric_limits<float>::infinity(), 1, AppEventValue(0)},
        {10.0f, -2, AppEventValue(0)},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " / " + std::to_string(c.count));
        player->PayTotalDollar = c.total;
        player->PayCount = c.count;
        const AppEventValue value = Param(P::PLAYER_AVERAGE_PRICE_PER_PURCHASE);
        // The kind is compared as well because the number alone cannot tell the integer 0 from a
        // 0.0, and the two are sent as different types.
        EXPECT_EQ(value.kind(), c.value.kind());
        EXPECT_FLOAT_EQ(value.AsFloat(), c.value.AsFloat());
        EXPECT_EQ(value.AsInt(), c.value.AsInt());
    }
}

// These types leave the set untouched rather than adding an empty value. Max and 77 are not
// parameters at all and must be ignored the same way.
TEST_F(CommonParameters, SomeCommonValuesAddNoKeyAtAll) {
    for (P type :
         {P::PLAYER_UID, P::PLAYER_LOGGED_IN_AS, P::PLAYER_ITEM_REMAINS_CANDYCRANE, P::PLAYER_STAGE_HIGHEST_PLAYABLE,
          P::BUFFS_APPLIED, P::AVERAGE_STARS_EARNED, P::Max, static_cast<P>(77)}) {
        AppEventParams params;
        Common::SetParam(params, type);
        EXPECT_TRUE(params.empty()) << engine::EnumName(type);
    }
    AppEventParams params;
    // The level-based call keeps to the same rule for STAGE_NUMBER, even with a usable level
    // number.
    Common::SetParamIncGID(params, AppEventCommonParam::ParamTypeIncGID::STAGE_NUMBER, 3);
    EXPECT_TRUE(params.empty());
}

// The day is that of the local date, and the names can be replaced to suit a language.
TEST_F(CommonParameters, TheDayNameFollowsTheLocalDayAndTheCulture) {
    // Sunday 23:00 UTC is already Monday two hours east.
    SetLocal(2026, 3, 16, 1, 0, 0, 2);
    EXPECT_EQ(Text(P::TIME_STAMP_DAY), "MON");
    SetLocal(2026, 3, 15, 23, 0, 0, 0);
    EXPECT_EQ(Text(P::TIME_STAMP_DAY), "SUN");
    // The list starts on Sunday. The name is put in capitals on the way out, so "So" reads "SO".
    Common::SetDayNames({"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"});
    EXPECT_EQ(Text(P::TIME_STAMP_DAY), "SO");
}

// Days are counted by local dates crossed, not by spans of 24 hours.
TEST_F(CommonParameters, InstallDaysCountCalendarDaysFromTheStoredInstallTime) {
    struct InstallCase {
        const char* what;
        DateTime installLocal;
        int days;
    };
    // Now: 11 March 2026 09:00 local, three hours west of UTC.
    const double offset = -3;
    // Yesterday at 22:00 is only 11 hours back yet counts 1, and two days ago at 10:00 is 47 hours
    // back yet counts 2. A future install counts 0.
    const InstallCase cases[] = {
        {"this morning", DateTime(2026, 3, 11, 7, 0, 0, DateTimeKind::Utc), 0},
        {"yesterday evening", DateTime(2026, 3, 10, 22, 0, 0, DateTimeKind::Utc), 1},
        {"two days ago at 10:00", DateTime(2026, 3, 9, 10, 0, 0, DateTimeKind::Utc), 2},
        {"in the future", DateTime(2026, 3, 12, 10, 0, 0, DateTimeKind::Utc), 0},
    };
    SetLocal(2026, 3, 11, 9, 0, 0, offset);
    for (const InstallCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The install time is stored as UTC ticks, so the local time is shifted by the offset
        // first: 07:00 at three hours west is 10:00 UTC.
        player->installTime = c.installLocal.Add(-TimeSpan::FromHours(offset)).Ticks();
        EXPECT_EQ(Common::GetDurationAfterAccountCreated(), c.days);
        EXPECT_EQ(Text(P::PLAYER_DAYS_SINCE_INSTALL), std::to_string(c.days));
    }
    player->installTime = DateTime(2024, 2, 29, 23, 30, 0, DateTimeKind::Utc).Ticks();
    EXPECT_EQ(Text(P::PLAYER_DATE_OF_INSTALL), "20240229");
    // Zero means no install time is known. The day count then gives -1, while the date falls back
    // to the start of Unix time.
    player->installTime = 0;
    EXPECT_EQ(Common::GetDurationAfterAccountCreated(), -1);
    EXPECT_EQ(Text(P::PLAYER_DATE_OF_INSTALL), "19700101");
}

// At 09:00, eight hours back is 01:00 the same day and ten hours back is 23:00 the day before, so
// the second already counts as a day.
TEST_F(CommonParameters, DayGapsCompareCalendarDaysAndAreZeroForTheFuture) {
    SetLocal(2026, 3, 11, 9, 0, 0);
    const DateTime now = engine::Clock::Now();
    EXPECT_FALSE(Common::IsDifferentDay(now.AddHours(-8)));
    EXPECT_TRUE(Common::IsDifferentDay(now.AddHours(-10)));
    // A future time is not a different day here, in line with the gap of 0 that the duration gives
    // for it.
    EXPECT_FALSE(Common::IsDifferentDay(now.AddDays(3)));
    EXPECT_EQ(Common::GetDurationLocalDays(now.AddHours(-10)), 1);
    EXPECT_EQ(Common::GetDurationLocalDays(now.AddDays(-40)), 40);
    EXPECT_EQ(Common::GetDurationLocalDays(now.AddDays(2)), 0);
    const std::int64_t unixNow = QbUtils::ConvertToTimestamp(engine::Clock::UtcNow());
    // This variant takes Unix seconds in UTC but counts the days in the same way, so ten hours
    // back is again 1.
    EXPECT_EQ(Common::GetDurationDays(unixNow - 10 * 3600), 1);
    EXPECT_EQ(Common::GetDurationDays(unixNow + 3600), 0);
}

// Negative numbers are markers, not gaps: -1 for nothing to measure from, and -101 days or -100
// hours for a time that lies ahead.
TEST_F(CommonParameters, LoginAndSessionEndGapsGiveTheirMarkersForMissingAndFutureTimes) {
    SetLocal(2026, 3, 11, 9, 0, 0);
    player->IsFirstAppInstall = false;
    player->lastLoginDateTime = engine::Clock::Now().AddDays(-2);
    EXPECT_EQ(Text(P::PLAYER_DAYS_SINCE_LAST_LOGIN), "2");
    player->lastLoginDateTime = engine::Clock::Now().AddHours(5);
    EXPECT_EQ(Text(P::PLAYER_DAYS_SINCE_LAST_LOGIN), "-101");
    player->lastLoginDateTime = engine::Clock::Now().AddDays(-2);
    // The same two-day gap as above, now hidden by the first install, which has no earlier login
    // to count from.
    player->IsFirstAppInstall = true;
    EXPECT_EQ(Text(P::PLAYER_DAYS_SINCE_LAST_LOGIN), "-1");

    struct EndCase {
        const char* stored;
        const char* hours;
        const char* days;
    };
    // Text that is no date is treated like none at all. From 07:30 the day before to 09:00 is 25.5
    // hours, cut to 25, and one date is crossed.
    const EndCase cases[] = {
        {"", "-1", "-1"},
        {"yesterday", "-1", "-1"},
        {"03/10/2026 07:30:00", "25", "1"},
        {"03/11/2026 12:00:00", "-100", "-101"},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::PlayerPrefs::SetString("SessionEndDateTime", c.stored);
        EXPECT_EQ(Text(P::PLAYER_HOURS_SINCE_LAST_SESSION_END), c.hours);
        EXPECT_EQ(Text(P::PLAYER_DAYS_SINCE_LAST_SESSION_END), c.days);
    }
}

// Checks the fixed labels, above all those that do not follow from the enum names.
TEST_F(CommonParameters, LabelHelpersGiveTheirTexts) {
    using Popup = AnalyticsGameFacts::TopPopup;
    // Some popups take the place of the scene's own label. GameOver is not one of them, so the
    // scene decides there.
    EXPECT_EQ(Common::GetWhereSceneType(SceneType::Game, Popup::LifeShop), "Life Store");
    EXPECT_EQ(Common::GetWhereSceneType(SceneType::Game, Popup::LevelClear), "Clear Popup");
    EXPECT_EQ(Common::GetWhereSceneType(SceneType::Game, Popup::GameOver), "In-game");
    EXPECT_EQ(Common::GetWhereSceneType(SceneType::Lobby, Popup::None), "Lobby");
    EXPECT_EQ(Common::GetWhereSceneType(SceneType::Title, Popup::None), "Etc");
    using C = AppEventManager::CoinCategory;
    // The label "Random Box" belongs to TreasureBox, while RandomBox itself has none. A value
    // outside the enum also gives "N/A".
    EXPECT_EQ(Common::GetCoinCategroyString(C::RandomBox), "N/A");
    EXPECT_EQ(Common::GetCoinCategroyString(C::TreasureBox), "Random Box");
    EXPECT_EQ(Common::GetCoinCategroyString(static_cast<C>(99)), "N/A");
    EXPECT_EQ(Common::GetBoosterName(BoosterType::NONE), "ETC");
    EXPECT_EQ(Common::GetBoosterName(BoosterType::PrePlusMove), "Pre Booster : Move+3");
    // With the flag set the source is named instead of the item, so even None gets a proper label.
    EXPECT_EQ(Common::GetServerItemRewardType(ServerItemIndex::None, true), "Feature : Coin Spin");
    EXPECT_EQ(Common::GetServerItemRewardType(ServerItemIndex::BoosterShuffle, false), "ETC");
    EXPECT_EQ(Common::GetServerItemRewardType(ServerItemIndex::BoosterHammer, false), "BoosterHammer");
    EXPECT_EQ(Common::GetServerItemRewardTypeSpecific(ServerItemIndex::BoosterHammer, 2), "Hammer +2");
}

// The highest playable level is 8. Clearing 8 is a first clear, 5 lies below it and so was cleared
// before, and -1 stands for no level.
TEST_F(CommonParameters, LevelValuesFollowTheHighestPlayableLevel) {
    using G = AppEventCommonParam::ParamTypeIncGID;
    player->CurrentLevelNo = 8;
    struct LevelCase {
        int gid;
        const char* firstClear;
        const char* everCleared;
    };
    for (const LevelCase& c : {LevelCase{8, "YES", "NO"}, LevelCase{5, "NO", "YES"}, LevelCase{-1, "NO", "N/A"}}) {
        AppEventParams params;
        // One call adds all three values for the same level. Find is used below without a null
        // check, so each key must be present even when there is no level.
        Common::Add(params, {G::IS_FIRST_CLEAR, G::IS_THIS_LEVEL_EVER_CLEARED, G::LEVEL_PLAY_TYPE}, c.gid);
        EXPECT_EQ(params.Find("IS_FIRST_CLEAR")->ToText(), c.firstClear) << c.gid;
        EXPECT_EQ(params.Find("IS_THIS_LEVEL_EVER_CLEARED")->ToText(), c.everCleared) << c.gid;
        EXPECT_EQ(params.Find("LEVEL_PLAY_TYPE")->ToText(), c.gid > 0 ? "Normal" : "N/A");
    }
}

}  // namespace
