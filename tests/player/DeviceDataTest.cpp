// Device and country data, the stored-setting names, and the seasonal windows on the engine's
// clock.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "frame/GlobalSetting.h"
#include "player/AdNetworkManager.h"
#include "player/LocalDataString.h"
#include "player/PeriodEventData.h"
#include "player/PlayerDataManager.h"
#include "player/SeasonSpinEventData.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/TestHttpServer.h"

namespace {
using engine::PlayerPrefs;

// Checks the device and advertising IDs, the country lookup, the session times, the stored-setting
// names and the seasonal windows. The fixture clears the static device ID before and after each
// test and the geo-IP address after it, because both outlive a test. Country tests point the
// lookup at a loopback server, while date tests put a fixed clock into the engine and must reset
// it at their end.
class DeviceData : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // GetDeviceID answers from this static copy when it is filled, so an ID left by an earlier
        // test would hide the stored one.
        PlayerDataManager::deviceID.clear();
    }
    void TearDown() override {
        GlobalSetting::GeoIpURL.clear();
        PlayerDataManager::deviceID.clear();
        HeadlessFixture::TearDown();
    }
    // The player state's start, with the country lookup pointed at the loopback server.
    PlayerDataManager& StartPlayer() {
        PlayerDataManager* player = PlayerDataManager::Instance();
        // One frame lets the player's start run before a test reads its state.
        Step();
        return *player;
    }
    // Call this before StartPlayer, so that the address is in place when the start decides whether
    // to look the country up. The lookup adds its own path to the address, which is why the
    // handler listens on /json/.
    void ServeCountry(const std::string& body) {
        server_.Get("/json/", [this, body](const httplib::Request&, httplib::Response& res) {
            ++lookups_;
            res.set_content(body, "application/json");
        });
        ASSERT_TRUE(server_.Start());
        GlobalSetting::GeoIpURL = server_.BaseUrl() + "/";
    }

    testing_support::TestHttpServer server_;
    // Counted on the server's thread and read on the test's, hence atomic.
    std::atomic<int> lookups_{0};
};

// Local calendar days at a local time of day, on a clock 9 hours ahead of UTC.
void SetLocalNow(int year, int month, int day, int hour, int minute) {
    const auto offset = engine::TimeSpan::FromHours(9);
    const engine::DateTime local(year, month, day, hour, minute, 0, engine::DateTimeKind::Utc);
    // The fixed clock takes the instant in UTC and the offset separately: 14:05 local is passed as
    // 05:05 with 9 hours ahead.
    engine::Clock::SetSource(std::make_shared<engine::FixedClock>(local - offset, offset));
}
}  // namespace

TEST_F(DeviceData, TheDeviceIdIsMadeOnceAndAStoredOneWins) {
    const std::string made = PlayerDataManager::GetDeviceID();
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(PlayerPrefs::GetString("Device"), made);
    // The line shows what the setting held before the ID was made, not the new ID.
    EXPECT_TRUE(log->Contains("Use device ID : N/A"));
    PlayerPrefs::SetString("Device", "changed-behind-its-back");
    EXPECT_EQ(PlayerDataManager::GetDeviceID(), made);  // the second call reads nothing

    // Emptying the static copy puts the class in the state of a new run, so the next call has to
    // go to the stored setting.
    PlayerDataManager::deviceID.clear();
    PlayerPrefs::SetString("Device", "stored-id");
    EXPECT_EQ(PlayerDataManager::GetDeviceID(), "stored-id");
}

TEST_F(DeviceData, TheAdvertisingIdIsEmptyWithTrackingOffAndNeverLogged) {
    EXPECT_EQ(PlayerDataManager::GetAdvertisingIdentifier(), "");
    // The flag is set although the ID is empty, so it tells that the query is over and not that
    // there is an ID.
    EXPECT_TRUE(PlayerDataManager::IsSetAdsID);
    EXPECT_TRUE(log->Contains("advertisingId : , trackingEnabled : False, error : "));
}

TEST_F(DeviceData, AStoredCountrySendsNothingAndSetsTheAdvertRule) {
    // The stored code differs from the one the server would give, so a lookup would show in the
    // country as well as in the count.
    PlayerPrefs::SetString("CountryCode", "PH");
    ServeCountry(R"({"countryCode":"DE"})");
    PlayerDataManager& player = StartPlayer();
    // Thirty frames give a lookup the time to reach the server, so that the count of 0 means
    // something.
    Step(30);
    EXPECT_EQ(lookups_, 0);
    EXPECT_EQ(player.countryCode, "PH");
    EXPECT_TRUE(AdNetworkManager::Instance()->SelectedInterstitialCountryAD);
}

TEST_F(DeviceData, TheCountryIsLookedUpAndOnlyATwoLetterCodeIsStored) {
    struct Case {
        const char* answer;
        const char* stored;
    };
    // Only the first answer passes. The second is too long, the third has two letters but in lower
    // case, and the last cannot be parsed. A refused answer leaves the setting empty.
    const Case cases[] = {{R"({"countryCode":"IN","status":"success"})", "IN"},
                          {R"({"countryCode":"india"})", ""},
                          {R"({"countryCode":"de"})", ""},
                          {"not json", ""}};
    // The player's own start, with no geo-IP host, looks nothing up.
    PlayerDataManager* player = &StartPlayer();
    for (const Case& c : cases) {
        PlayerPrefs::DeleteKey("CountryCode");
        std::mutex mutex;
        std::string fields;
        // Each case has its own server, declared after the mutex and the string, so it is
        // destroyed before the locals its handler captures by reference.
        testing_support::TestHttpServer fresh;
        fresh.Get("/json/", [&](const httplib::Request& req, httplib::Response& res) {
            const std::lock_guard lock(mutex);
            fields = req.get_param_value("fields");
            res.set_content(c.answer, "application/json");
        });
        ASSERT_TRUE(fresh.Start());
        GlobalSetting::GeoIpURL = fresh.BaseUrl() + "/";
        // The first case turns the flag on, so without this reset the refused answers after it
        // would seem to have set it.
        AdNetworkManager::Instance()->SelectedInterstitialCountryAD = false;
        // The routine is started directly because the player's start has already passed and would
        // not run again for each case.
        const auto lookup = player->StartRoutine(player->WaitCheckCountryCode());
        ASSERT_TRUE(RunUntil([&] { return !player->IsRoutineRunning(lookup); }, 3000));
        {
            // The handler wrote the field on the server's thread, so the read takes the same lock.
            const std::lock_guard lock(mutex);
            EXPECT_EQ(fields, "49155");
        }
        EXPECT_EQ(PlayerPrefs::GetString("CountryCode", ""), c.stored) << c.answer;
        EXPECT_EQ(AdNetworkManager::Instance()->SelectedInterstitialCountryAD, std::string(c.stored) == "IN");
    }
    // The key is sent but never logged.
    for (const auto& line : log->lines()) EXPECT_EQ(line.message.find("Tp3xWqLm9sAbNe2"), std::string::npos);
}

TEST_F(DeviceData, WithoutAGeoIpHostNothingIsLookedUp) {
    PlayerDataManager& player = StartPlayer();
    Step(10);
    EXPECT_TRUE(player.countryCode.empty());
    // The key must be missing altogether, since even an empty stored value would make HasKey true.
    EXPECT_FALSE(PlayerPrefs::HasKey("CountryCode"));
}

TEST_F(DeviceData, SessionTimesAreStoredInTheInvariantForm) {
    SetLocalNow(2025, 3, 9, 14, 5);
    // The clock stands still, so start and end get the same text and the parsed value equals Now
    // exactly. The stored form has whole seconds, and the chosen time has no fraction to lose.
    PlayerDataManager::SetSessionStartDateTimeString();
    PlayerDataManager::SetSessionEndDateTimeString();
    engine::DateTime read;
    ASSERT_TRUE(PlayerDataManager::ParseStoredDate(PlayerDataManager::GetSessionStartDateTimeString(), read));
    EXPECT_EQ(read, engine::Clock::Now());
    EXPECT_EQ(PlayerDataManager::GetSessionEndDateTimeString(), PlayerDataManager::GetSessionStartDateTimeString());
    // The month comes first: 03/09 is 9 March, whatever the device's language.
    EXPECT_EQ(PlayerPrefs::GetString("SessionStartDateTime"), "03/09/2025 14:05:00");
    // The clock source is global, so a fixed one left in place would reach the tests that follow.
    engine::Clock::ResetSource();
}

TEST_F(DeviceData, TheStoredSettingNames) {
    // The stored name need not equal the enum name: here it has an underscore, and changing it
    // would orphan values already saved.
    EXPECT_EQ(LocalDataString::GetString(LocalDataString::StringIndex::OCCTokenCount), "OCC_TokenCount");
    EXPECT_EQ(LocalDataString::GetString(LocalDataString::StringIndex::IsDecreasingLife), "IsDecreasingLife");
    EXPECT_EQ(LocalDataString::GetString(LocalDataString::StringIndex::LastResetQuestCountTime),
              "LastResetQuestCountTime");
    // A value with no name gives an empty text and does not fail.
    EXPECT_EQ(LocalDataString::GetString(static_cast<LocalDataString::StringIndex>(27)), "");
}

TEST_F(DeviceData, SeasonalWindowsFollowTheLocalCalendar) {
    struct Case {
        int month, day, hour, minute;
        SeasonSpinEvent season;
        PeriodEvent period;
    };
    // The Black Friday rows sit on both edges: 26 November 23:59 is outside and 27 November 0:00
    // inside, 4 December 23:59 is inside and 5 December 0:00 outside. The two Christmas windows
    // differ: on 20 December only the period event runs, on the 21st both do, and on the 30th the
    // spin event is over while the period event still runs.
    const Case cases[] = {
        {11, 26, 23, 59, SeasonSpinEvent::None, PeriodEvent::None},
        {11, 27, 0, 0, SeasonSpinEvent::BlackFriday, PeriodEvent::None},
        {12, 4, 23, 59, SeasonSpinEvent::BlackFriday, PeriodEvent::None},
        {12, 5, 0, 0, SeasonSpinEvent::None, PeriodEvent::None},
        {12, 20, 10, 0, SeasonSpinEvent::None, PeriodEvent::Christmas},
        {12, 21, 0, 0, SeasonSpinEvent::Christmas, PeriodEvent::Christmas},
        {12, 30, 12, 0, SeasonSpinEvent::None, PeriodEvent::Christmas},
        {12, 31, 0, 0, SeasonSpinEvent::None, PeriodEvent::None},
        {1, 1, 9, 0, SeasonSpinEvent::None, PeriodEvent::None},
    };
    for (const Case& c : cases) {
        // At 9 hours ahead, 27 November 0:00 local is still 26 November 15:00 in UTC, so a window
        // judged by the UTC date would fail this row.
        SetLocalNow(2025, c.month, c.day, c.hour, c.minute);
        const std::string when = std::to_string(c.month) + "/" + std::to_string(c.day);
        EXPECT_EQ(SeasonSpinEventData::GetCurrentEvent(), c.season) << when;
        EXPECT_EQ(PeriodEventData::GetCurrentPeriodEvent(), c.period) << when;
    }
    SetLocalNow(2025, 11, 30, 8, 0);
    EXPECT_EQ(SeasonSpinEventData::GetCurrentEventPopupType(), PopupType::PopupSeansonSpinEventBlackFriday);
    // The end is the first moment after the window, midnight of 5 December, and it is marked as
    // local time.
    EXPECT_EQ(SeasonSpinEventData::GetPeriodEndDateTime(SeasonSpinEvent::BlackFriday),
              engine::DateTime(2025, 12, 5, 0, 0, 0, engine::DateTimeKind::Local));
    // Asked before the purchase is recorded, to show that the stored flag is what changes the
    // answer.
    EXPECT_FALSE(PeriodEventData::AlreadyBuyPeriodEventPack(PeriodEvent::Christmas));
    PeriodEventData::SetBuyPeriodEventPack(PeriodEvent::Christmas);
    EXPECT_TRUE(PlayerPrefs::GetBool("BuyPackageChristmas"));
    engine::Clock::ResetSource();
}
