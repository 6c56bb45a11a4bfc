// The service kit's uploader on loopback against the local game server: the order and wire format
// of events, the backup file, retries after failures and a server that goes away, events the
// endpoint refuses, the queue's cap, backlogs restored or broken, and the settings that keep it off.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "frame/kit/CoroutineManager.h"
#include "frame/kit/MockUpAppTrackingTransparencyManager.h"
#include "frame/kit/ResourcesAssetManager.h"
#include "services/AnalyticsGameFacts.h"
#include "services/kit/PelloraAnalyticsLocalBackUp.h"
#include "services/kit/PelloraAnalyticsManager.h"
#include "tests/services/kit/ServiceKitServer.h"
#include "tests/support/Files.h"
#include "tests/support/HeadlessFixture.h"

namespace {
using nlohmann::json;
using Pellora::Analytics::EventParam;
using Pellora::Analytics::PelloraAnalyticsConfig;
using Pellora::Analytics::PelloraAnalyticsManager;

// NoKeyLogged searches the log for this text, so it has to be one that no ordinary message
// contains.
constexpr const char* kKey = "kit-key-secret-31";

// A backup kept in memory, counting its saves.
class MemoryBackUp : public Pellora::Analytics::IPelloraAnalyticsLocalBackUp {
public:
    // An empty text means there is no backup, so a new MemoryBackUp restores nothing.
    std::optional<std::string> LoadRestoreData() override { return text.empty() ? std::nullopt : std::optional(text); }
    void SaveRestoreFile(const std::string& t) override {
        text = t;
        ++saves;
    }
    // Forgets the text, so the next load finds no backup. The file backup keeps the broken file
    // under another name instead.
    void MoveAside() override { text.clear(); }
    std::string text;
    int saves = 0;
};

// Builds uploaders against a local kit server. The server offers two views that the tests rely on:
// EventLines counts each attempt that arrived, refused ones included, while Events and EventNames
// hold the accepted events.
class KitUploader : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ASSERT_TRUE(server_.started());
        // This id is what "registered" carries as p_user_id, because that event is queued before
        // Initialize hands over the user's own ids.
        AnalyticsGameFacts::Install(std::make_shared<testing_support::DeviceIdFacts>("device-0"));
        // The flag sits on a shared singleton. It is reset here and in TearDown, so a test that
        // sets it for a child cannot silence the uploader of another test.
        Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = false;
    }
    void TearDown() override {
        // The uploader goes first, while the facts, the resource root and the base fixture it runs
        // on are still in place.
        manager_.reset();
        AnalyticsGameFacts::Install(nullptr);
        Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = false;
        engine::Resources::SetRoot({});
        HeadlessFixture::TearDown();
    }

    // The retry wait is in seconds and short by default. Tests that count events or indices pass
    // registered as false, which keeps the additional "registered" event out of the queue.
    std::shared_ptr<PelloraAnalyticsConfig> Config(float retry = 0.5f, bool registered = true) const {
        auto config = std::make_shared<PelloraAnalyticsConfig>();
        config->_liveURL = server_.AppEventUrl();
        config->_liveAndroidAPIKey = kKey;
        config->_retryDuration = retry;
        config->_sendRegisteredEvent = registered;
        return config;
    }
    // An uploader as the wrapper builds it, on the file backup unless another is given.
    std::shared_ptr<PelloraAnalyticsManager> Make(
        std::shared_ptr<Pellora::Analytics::IPelloraAnalyticsLocalBackUp> backup = nullptr) {
        // The result is also kept in manager_, where WaitForEvents and TearDown find it. A second
        // call replaces the earlier uploader there, so a test works with one at a time.
        auto host = Pellora::CoroutineManager::Shared();
        if (!backup) backup = std::make_shared<Pellora::Analytics::PelloraAnalyticsLocalBackUp>();
        manager_ = std::make_shared<PelloraAnalyticsManager>(
            std::make_shared<Pellora::ResourcesAssetManager>(host), backup,
            std::make_shared<Pellora::MockUpAppTrackingTransparencyManager>(), host);
        return manager_;
    }
    // The server has an event before the uploader has dealt with the answer. Waiting for IsSending
    // to turn false as well lets a test look at the queue and the backup without racing that last
    // step.
    bool WaitForEvents(std::size_t count, int frames = 1200) {
        return RunUntil([&] { return server_.Events().size() >= count && !manager_->IsSending(); }, frames);
    }
    std::string Backup() const { return testing_support::ReadFile(dataDir() / "AppEventRestore.json"); }
    void NoKeyLogged() const {
        for (const auto& line : log->lines()) EXPECT_EQ(line.message.find(kKey), std::string::npos) << line.message;
    }

    testing_support::ServiceKitServer server_;
    std::shared_ptr<PelloraAnalyticsManager> manager_;
};

}  // namespace

TEST_F(KitUploader, EventsGoOutOneAtATimeInOrderWithTheirHeadersAndBody) {
    auto uploader = Make();
    // Setting the configuration queues "registered" at once, Initialize then adds "session_start",
    // and the logged event comes third. No frame has run by then, so nothing has been answered
    // yet.
    uploader->SetUpConfig(Config());
    uploader->Initialize("user-1", "device-1");
    uploader->LogEvent("level_clear", std::vector<EventParam>{EventParam("level", 7), EventParam("session_id", "abc")});
    // All three are in the backup before anything has been answered.
    const json queued = json::parse(Backup());
    ASSERT_EQ(queued.size(), 3u);
    // The index counts from 1, so the third event, at position 2 of the list, has index 3.
    EXPECT_EQ(queued[2]["Index"], 3);
    EXPECT_EQ(queued[2]["EventData"]["ev_name"], "level_clear");

    ASSERT_TRUE(WaitForEvents(3));
    EXPECT_EQ(server_.EventNames(), (std::vector<std::string>{"registered", "session_start", "level_clear"}));
    const auto events = server_.Events();
    // The bodies are compared as text, so the order of the fields and the nulls count too.
    // "registered" has no user id yet and an empty list of params, while "session_start" has null
    // for its params.
    EXPECT_EQ(events[0].body, R"({"ev_name":"registered","user_id":null,"p_user_id":"device-0","params":[]})");
    EXPECT_EQ(events[1].body, R"({"ev_name":"session_start","user_id":"user-1","p_user_id":"device-1","params":null})");
    // Each parameter carries both value fields, with null in the one it does not use. The whole
    // number 7 is written as 7 and not as 7.0.
    EXPECT_EQ(events[2].body, R"({"ev_name":"level_clear","user_id":"user-1","p_user_id":"device-1","params":[)"
                              R"({"key":"level","string_value":null,"numeric_value":7},)"
                              R"({"key":"session_id","string_value":"abc","numeric_value":null}]})");
    for (const auto& event : events) {
        EXPECT_EQ(event.headers.at("x-api-key"), kKey);
        EXPECT_EQ(event.headers.at("Content-Type"), "application/json");
    }
    // A queue that has been sent leaves an empty list in the file. The file itself is not removed.
    EXPECT_EQ(Backup(), "[]");
    // This record in the preferences is what keeps a later run from sending "registered" again.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PelloraAnalyticsManager::RegisteredEventRecordDataKey, 0), 1);
    NoKeyLogged();
}

TEST_F(KitUploader, FailuresAreRetriedAfterLongerWaitsAndTheEventGoesOnce) {
    // The first three attempts are answered with 500 and the fourth is accepted.
    server_.kit().AnswerAppEventsWith(500, 3);
    auto uploader = Make();
    uploader->SetUpConfig(Config(0.5f, false));
    uploader->Initialize("user-1", "device-1");
    // The moment each attempt reached the server, in game time.
    std::vector<float> attempts;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Looked at once a frame, so an attempt is stamped with the time of the frame that
            // first saw it. That is why the waits are compared with a tolerance.
            const std::size_t seen = server_.EventLines().size();
            while (attempts.size() < seen) attempts.push_back(engine::Time::time());
            return seen >= 4 && !uploader->IsSending();
        },
        2000));
    ASSERT_EQ(attempts.size(), 4u);
    // The wait is the retry duration times the failures so far: 1 × 0.5, 2 × 0.5 and 3 × 0.5
    // seconds.
    const float waits[] = {0.5f, 1.0f, 1.5f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(attempts[i + 1] - attempts[i], waits[i], 0.15f) << "wait " << i;
    // Four attempts were made, but one event was accepted, so the retries did not store it twice.
    EXPECT_EQ(server_.EventNames(), std::vector<std::string>{"session_start"});
    // A success sets the count back to 0, so a later failure starts again from the shortest wait.
    EXPECT_EQ(uploader->RetryCount(), 0);
    EXPECT_EQ(uploader->QueuedCount(), 0u);
}

TEST_F(KitUploader, ARetryWaitsNoLongerThanFiveMinutes) {
    // With -1 the refusals have no end, so the event stays in the queue and the waits go on
    // growing.
    server_.kit().AnswerAppEventsWith(503, -1);
    auto uploader = Make(std::make_shared<MemoryBackUp>());
    uploader->SetUpConfig(Config(200.0f, false));
    uploader->Initialize("user-1", "device-1");
    // At 60 frames a second this allows 210 s, enough for the first wait of 1 × 200 s.
    ASSERT_TRUE(RunUntil([&] { return server_.EventLines().size() == 2; }, 60 * 210));
    const float second = engine::Time::time();
    // 2 × 200 s would be 400 s; the wait stops at 300 s.
    ASSERT_TRUE(RunUntil([&] { return server_.EventLines().size() == 3; }, 60 * 310));
    // The limit of 310 s in the wait above would already fail for a wait of 400 s. This line pins
    // the length to 300 s from the other side too, so a shorter wait fails as well.
    EXPECT_NEAR(engine::Time::time() - second, 300.0f, 0.5f);
}

TEST_F(KitUploader, AServerThatGoesAwayAndComesBackGetsEveryEventOnceInOrder) {
    auto uploader = Make();
    uploader->SetUpConfig(Config(0.5f, false));
    uploader->Initialize("user-1", "device-1");
    // "session_start" has to be delivered and settled before the server stops, or it would turn up
    // among the events the second server receives.
    ASSERT_TRUE(WaitForEvents(1));
    // The configured address contains the port, so the second server must come up on the same one
    // to be found.
    const int port = server_.port();
    server_.Stop();
    uploader->LogEvent("level_start", std::vector<EventParam>{EventParam("level", 1)});
    uploader->LogEvent("level_fail", std::vector<EventParam>{EventParam("level", 1)});
    // Gives the sends time to fail. A failed connection must leave both events in the queue and in
    // the backup.
    StepSeconds(3);
    EXPECT_EQ(uploader->QueuedCount(), 2u);
    EXPECT_EQ(json::parse(Backup()).size(), 2u);

    testing_support::ServiceKitServer back(port);
    ASSERT_TRUE(back.started());
    // The limit is a minute of frames, because the wait before the next attempt has grown with the
    // failures made while the server was away.
    ASSERT_TRUE(RunUntil([&] { return back.Events().size() >= 2 && uploader->QueuedCount() == 0; }, 60 * 60));
    // An event sent twice would arrive after the queue has emptied, so the test stays a little
    // longer before it compares the names.
    StepSeconds(2);
    EXPECT_EQ(back.EventNames(), (std::vector<std::string>{"level_start", "level_fail"}));
    EXPECT_EQ(Backup(), "[]");
}

TEST_F(KitUploader, OnlyTimeOutsRateLimitsAndServerErrorsAreRetried) {
    struct Case {
        int status;
        bool retried;
    };
    for (const Case c : {Case{400, false}, Case{404, false}, Case{408, true}, Case{429, true}, Case{500, true}}) {
        SCOPED_TRACE(c.status);
        // Each case has a server of its own, so the names received start empty. The status applies
        // to the first attempt alone.
        testing_support::ServiceKitServer server;
        ASSERT_TRUE(server.started());
        server.kit().AnswerAppEventsWith(c.status, 1);
        auto config = Config(0.2f, false);
        config->_liveURL = server.AppEventUrl();
        auto uploader = Make(std::make_shared<MemoryBackUp>());
        uploader->SetUpConfig(config);
        // SetUserIds gives the ids without queueing "session_start" as Initialize does. "first" is
        // therefore event 1, the number the log message below names.
        uploader->SetUserIds("user-1", "device-1");
        uploader->LogEvent("first", std::nullopt);
        uploader->LogEvent("second", std::nullopt);
        ASSERT_TRUE(RunUntil([&] { return uploader->QueuedCount() == 0; }, 600));
        // A refused event is dropped and must not hold up the one behind it, so "second" arrives
        // alone. A retried one keeps its place, and "first" still arrives before "second".
        const std::vector<std::string> expected =
            c.retried ? std::vector<std::string>{"first", "second"} : std::vector<std::string>{"second"};
        EXPECT_EQ(server.EventNames(), expected);
        EXPECT_EQ(log->Count("the endpoint refused event 1 (" + std::to_string(c.status) + "); it is dropped"),
                  c.retried ? 0 : 1);
        // The counts above are for one case, so the log must not carry a refusal over into the
        // next.
        log->Clear();
    }
}

TEST_F(KitUploader, TheQueueKeepsTheThousandNewestAndTheEventInFlight) {
    // No event is ever accepted, so the queue can shrink only by dropping events.
    server_.kit().AnswerAppEventsWith(500, -1);
    auto backup = std::make_shared<MemoryBackUp>();
    auto uploader = Make(backup);
    // With a retry wait of 1000 s no second attempt comes between the events that are logged here.
    uploader->SetUpConfig(Config(1000.0f, false));
    uploader->SetUserIds("user-1", "device-1");
    // No frame runs inside the loop, so "event_1" is still being sent when the queue fills. The
    // limit is 1000, and the last five calls each have to drop one event.
    for (int i = 1; i <= 1005; ++i) uploader->LogEvent("event_" + std::to_string(i), std::nullopt);
    EXPECT_EQ(uploader->QueuedCount(), 1000u);
    const json queued = json::parse(backup->text);
    ASSERT_EQ(queued.size(), 1000u);
    // The first is being sent and stays; events 2 to 6 made room.
    EXPECT_EQ(queued[0]["EventData"]["ev_name"], "event_1");
    // The kept events add up: event_7 to event_1005 are 999, and with event_1 in front that makes
    // 1000.
    EXPECT_EQ(queued[1]["EventData"]["ev_name"], "event_7");
    EXPECT_EQ(queued[999]["EventData"]["ev_name"], "event_1005");
    EXPECT_EQ(log->Count("the event queue is full; the oldest event is dropped"), 5);
}

TEST_F(KitUploader, ABacklogIsSentFirstAndTheIndexGoesOnFromItsLargest) {
    // The file has to be there before SetUpConfig, which is the call that reads the backlog. It
    // holds a null entry and two events whose indices are not consecutive.
    testing_support::WriteFile(
        dataDir() / "AppEventRestore.json",
        R"([null,{"Index":4,"EventData":{"ev_name":"old_a","user_id":"u","p_user_id":"d","params":null},"EventParam":null},)"
        R"({"Index":9,"EventData":{"ev_name":"old_b","user_id":"u","p_user_id":"d","params":[]},"EventParam":[]}])");
    auto uploader = Make();
    uploader->SetUpConfig(Config());
    // The null entry is taken out with a warning and the two events beside it are kept. One bad
    // entry of this kind does not cost the whole backlog.
    EXPECT_EQ(log->Count("Remove Null Data", engine::LogType::Warning), 1);
    // The registered event took 10.
    EXPECT_EQ(uploader->GetNetIndex(), 11);
    // Initialize is not called here, so setting the configuration is enough to start the sending,
    // and no "session_start" is expected among the names.
    ASSERT_TRUE(WaitForEvents(3));
    EXPECT_EQ(server_.EventNames(), (std::vector<std::string>{"old_a", "old_b", "registered"}));
}

TEST_F(KitUploader, TheLargestIndexIsFollowedByOne) {
    // The index in the file is the largest a signed 32-bit integer can hold. Adding one would
    // overflow, so the count begins again at 1.
    testing_support::WriteFile(
        dataDir() / "AppEventRestore.json",
        R"([{"Index":2147483647,"EventData":{"ev_name":"old","user_id":"u","p_user_id":"d","params":null},"EventParam":null}])");
    auto uploader = Make();
    uploader->SetUpConfig(Config(0.5f, false));
    EXPECT_EQ(uploader->GetNetIndex(), 1);
}

TEST_F(KitUploader, ABackupThatDoesNotReadIsMovedAsideAndTheLoadFinishes) {
    // Each text breaks at a deeper level: no JSON, an object where a list belongs, an index that
    // is text, an event name that is a number, and a numeric value written as text.
    const char* const broken[] = {
        "not json at all",
        R"({"Index":1})",
        R"([{"Index":"one","EventData":{"ev_name":"x"}}])",
        R"([{"Index":1,"EventData":{"ev_name":5}}])",
        R"([{"Index":1,"EventData":{"ev_name":"x","params":[{"key":"k","numeric_value":"7"}]}}])",
    };
    // The configuration comes from a resource folder of the test's own.
    testing_support::TempDir resources;
    testing_support::WriteFile(resources.path() / "PelloraAnalyticsConfig.json",
                               json{{"_liveURL", server_.AppEventUrl()},
                                    {"_liveAndroidAPIKey", kKey},
                                    {"_sendRegisteredEvent", false},
                                    {"_retryDuration", 0.5}}
                                   .dump());
    engine::Resources::SetRoot(resources.path());
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Clears the backup and the copies set aside in earlier rounds, since both begin with the
        // same prefix. Otherwise the count of one aside below would fail from the second round on.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
            if (entry.path().filename().string().rfind("AppEventRestore", 0) == 0)
                std::filesystem::remove(entry.path());
        testing_support::WriteFile(dataDir() / "AppEventRestore.json", text);
        auto uploader = Make();
        bool loaded = false;
        // The callback has to come although the backup is broken, because whoever waits for the
        // load would otherwise never go on.
        uploader->LoadConfig("PelloraAnalyticsConfig", [&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }, 10));
        EXPECT_EQ(uploader->QueuedCount(), 0u);
        EXPECT_FALSE(std::filesystem::exists(dataDir() / "AppEventRestore.json"));
        int asides = 0;
        // rfind with position 0 finds the prefix only at the start of the name, so the comparison
        // adds 1 for a file set aside and 0 for any other.
        for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
            asides += entry.path().filename().string().rfind("AppEventRestore.json.broken-", 0) == 0;
        EXPECT_EQ(asides, 1);
        EXPECT_EQ(log->Count("the event backup does not read", engine::LogType::Warning), 1);
        log->Clear();
        // The uploader works on from an empty queue.
        uploader->Initialize("user-1", "device-1");
        ASSERT_TRUE(RunUntil([&] { return uploader->QueuedCount() == 0; }, 300));
    }
    // "registered" is off in this configuration, so each of the five rounds sends its
    // "session_start" and nothing from the broken backup.
    EXPECT_EQ(server_.EventNames().size(), std::size(broken));
}

TEST_F(KitUploader, TheRegisteredEventGoesOncePerInstallation) {
    for (int run = 0; run < 2; ++run) {
        auto uploader = Make();
        uploader->SetUpConfig(Config());
        // In the second run nothing should be queued, and the wait ends at once. A second
        // "registered" would be sent here and show up in the names below.
        ASSERT_TRUE(RunUntil([&] { return uploader->QueuedCount() == 0; }, 600));
        manager_.reset();
        // The preferences outlive the restart, and with them the record that "registered" has
        // gone.
        Restart();
    }
    EXPECT_EQ(server_.EventNames(), std::vector<std::string>{"registered"});
}

TEST_F(KitUploader, NothingIsQueuedOrSentWithoutAUsableAddressAndKeyOrForAChild) {
    // errors is the number of error lines expected over the whole case, from setting the
    // configuration to the last frame.
    struct Case {
        const char* what;
        std::string url;
        std::string key;
        bool child;
        int errors;
    };
    const std::string url = server_.AppEventUrl();
    // With both address and key empty the uploader counts as switched off and stays quiet. One
    // without the other is a mistake in the settings and is reported. For a child, valid settings
    // are ignored without an error.
    const Case cases[] = {
        {"off as shipped", "", "", false, 0},
        {"no key", url, "", false, 3},
        {"no address", "", kKey, false, 3},
        {"plain http to another machine", "http://192.0.2.7/app_event", kKey, false, 3},
        {"a child", url, kKey, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = c.child;
        auto config = Config();
        config->_liveURL = c.url;
        config->_liveAndroidAPIKey = c.key;
        auto uploader = Make(std::make_shared<MemoryBackUp>());
        uploader->SetUpConfig(config);
        uploader->Initialize("user-1", "device-1");
        uploader->LogEvent("level_start", std::nullopt);
        // Gives an event that was wrongly sent the time to reach the server before the checks.
        Step(30);
        EXPECT_EQ(uploader->QueuedCount(), 0u);
        EXPECT_EQ(log->CountOf(engine::LogType::Error), c.errors) << log->Dump();
        log->Clear();
    }
    EXPECT_TRUE(server_.Events().empty());
    // "registered" is not recorded as sent, so an installation that starts with bad settings can
    // still send it once they are right.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PelloraAnalyticsManager::RegisteredEventRecordDataKey, 0), 0);
}

TEST(KitEventParam, NumbersAreRoundedToSixPlacesAndObjectsTakeTheirKind) {
    // Rounding works on the sixth decimal: 1.23456789 has 1234567.89 millionths, which round to
    // 1234568 and give 1.234568.
    EXPECT_EQ(EventParam("p", 1.23456789).NumericValue, 1.234568);
    // A float is widened first: 3.99f is 3.9900000095... and rounds to 3.99.
    EXPECT_EQ(EventParam("p", 3.99f).NumericValue, 3.99);
    EXPECT_EQ(EventParam("p", 7).NumericValue, 7.0);
    // FromObject fills the field that suits the value's kind and leaves the other unset. A
    // std::monostate, standing for no value, leaves both unset.
    const EventParam text = EventParam::FromObject("p", std::string("t"));
    EXPECT_EQ(text.StringValue, "t");
    EXPECT_FALSE(text.NumericValue);
    const EventParam none = EventParam::FromObject("p", std::monostate{});
    EXPECT_FALSE(none.StringValue);
    EXPECT_FALSE(none.NumericValue);
}
