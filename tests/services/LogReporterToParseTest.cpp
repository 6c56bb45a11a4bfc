// The crash reporter on loopback against the local game server: the record an exception posts and
// its headers, what is not posted, the limits on posts, a fatal signal's record written by a child
// process and posted at the next start, and the age gate's child flag silencing it all.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/WebRequest.h"
#include "frame/BuildInfoSettings.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "services/LogReporterToParse.h"
#include "tests/services/kit/ServiceKitServer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/HeadlessFixture.h"

namespace {
using nlohmann::json;

// The id and the key are distinctive texts, so a search through the log finds them if they ever
// get into a message.
constexpr const char* kAppId = "app-id-secret-5";
constexpr const char* kRestKey = "rest-key-secret-6";
// These environment variables hand the data folder and the server address to the child process,
// which cannot see the fixture of its parent.
constexpr const char* kChildDataDir = "MATCH3_CRASH_CHILD_DATA_DIR";
constexpr const char* kChildBackend = "MATCH3_CRASH_CHILD_BACKEND";

// Throws from its first Update.
class Thrower : public engine::Component {
public:
    void Update() override {
        if (thrown_) return;
        // The flag is set before the throw, since nothing after it runs. Set later, it would stay
        // false and each frame would throw again.
        thrown_ = true;
        throw std::runtime_error("the board fell apart");
    }

private:
    bool thrown_ = false;
};

// Points the reporter at a server owned by the fixture. The server is constructed as a member
// before SetUp, which therefore just checks that it is up. Tests create the reporter themselves
// through Start, so that they can change the backend or the child flag first.
class CrashReporter : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ASSERT_TRUE(server_.started());
        Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = false;
        LogReporterToParse::SetBackend({server_.Host(), kAppId, kRestKey, false});
    }
    void TearDown() override {
        Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = false;
        // The backend is static and names the server of this test, so it is reset before that
        // server goes away.
        LogReporterToParse::ResetBackend();
        HeadlessFixture::TearDown();
    }
    LogReporterToParse* Start() { return engine::GameObject::Create("Reporter")->AddComponent<LogReporterToParse>(); }
    // Steps until the server holds the records and a little more, so that any extra one shows.
    std::size_t Settle(std::size_t expected) {
        // The result of the wait is ignored on purpose: if too few records arrive, the returned
        // count is too small and the caller's check fails. With 0 expected the condition holds at
        // once, and just the twenty extra frames are stepped.
        RunUntil([&] { return server_.Crashes().size() >= expected; }, 600);
        Step(20);
        return server_.Crashes().size();
    }

    testing_support::ServiceKitServer server_;
};

}  // namespace

TEST_F(CrashReporter, AnExceptionPostsOneRecordWithItsTextAndHeaders) {
    LogReporterToParse* reporter = Start();
    // The message and the stack are passed in directly, so the full text of the record is known; a
    // stack from a real exception would vary.
    reporter->CaptureLog("NullReference M", "at A.B()\nat C.D()", engine::LogType::Exception);
    ASSERT_EQ(Settle(1), 1u);
    const auto crash = server_.Crashes()[0];
    EXPECT_EQ(crash.headers.at("X-Parse-Application-Id"), kAppId);
    EXPECT_EQ(crash.headers.at("X-Parse-REST-API-Key"), kRestKey);
    EXPECT_EQ(crash.headers.at("Content-Type"), "application/json");
    const json record = json::parse(crash.body);
    std::vector<std::string> members;
    // The JSON library keeps object members sorted by name, so the expected list is alphabetical
    // whatever the order in the posted text.
    for (const auto& [name, value] : record.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"AppName", "AppVersion", "CCID", "Device", "DeviceUniqueKey",
                                                 "ExceptionLog", "OS", "UID", "UserName"}));
    // The text is the log type, a space and the message, then the stack from the next line on.
    EXPECT_EQ(record["ExceptionLog"], "Exception NullReference M\nat A.B()\nat C.D()");
    EXPECT_EQ(record["AppName"], "match3");
    EXPECT_EQ(record["AppVersion"], BuildInfoSettings::Instance()->BuildVersion());
    // The device text depends on the machine, so no more than its colon is checked.
    EXPECT_NE(record["Device"].get<std::string>().find(':'), std::string::npos);
    EXPECT_EQ(record["CCID"], "");
    for (const auto& line : log->lines()) {
        EXPECT_EQ(line.message.find(kAppId), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find(kRestKey), std::string::npos) << line.message;
    }
}

TEST_F(CrashReporter, AnExceptionOutOfAFrameIsLoggedAsOneAndPostedAndTheFramesGoOn) {
    Start();
    engine::GameObject::Create("Thrower")->AddComponent<Thrower>();
    Step(2);
    // Exactly one, because Thrower throws once. The exception must have been caught and logged by
    // the frame loop, or it would have ended the test.
    EXPECT_EQ(log->Count("the board fell apart", engine::LogType::Exception), 1);
    ASSERT_EQ(Settle(1), 1u);
    const std::string text = json::parse(server_.Crashes()[0].body)["ExceptionLog"];
    // Searching backwards from position 0 can match at the start alone, so this checks the
    // beginning of the text and leaves the stack after it open.
    EXPECT_EQ(text.rfind("Exception the board fell apart\n", 0), 0u) << text;
}

TEST_F(CrashReporter, OnlyExceptionsArePosted) {
    Start();
    engine::Debug::LogError("an error");
    engine::Debug::LogWarning("a warning");
    engine::Debug::Log("a line");
    // There is no record to wait for, so Settle steps its twenty frames to give a wrongly sent
    // post the time to arrive.
    EXPECT_EQ(Settle(0), 0u);
}

TEST_F(CrashReporter, TheSameMessageGoesOnceAMinuteAndTwentyGoInARun) {
    LogReporterToParse* reporter = Start();
    engine::Debug::LogException("same");
    // The repeat falls within the same minute and is dropped, so one record comes of the two
    // calls.
    engine::Debug::LogException("same");
    EXPECT_EQ(Settle(1), 1u);
    // One second more than the minute, after which the same message counts as new.
    StepSeconds(61);
    engine::Debug::LogException("same");
    EXPECT_EQ(Settle(2), 2u);
    // Two posts have already gone out, so of these 25 different messages 18 still fit under the
    // limit of twenty and 7 are dropped.
    for (int i = 0; i < 25; ++i) engine::Debug::LogException("other " + std::to_string(i));
    EXPECT_EQ(Settle(20), 20u);
    EXPECT_EQ(reporter->PostsThisRun(), 20);
}

TEST_F(CrashReporter, EachRecordKeepsTheExceptionOfItsMoment) {
    Start();
    // Both are logged without a frame between them. If the text were taken when the post goes out
    // and not when the exception is logged, both records could carry the second one.
    engine::Debug::LogException("first");
    engine::Debug::LogException("second");
    ASSERT_EQ(Settle(2), 2u);
    // A set is used because the two posts may arrive in either order, and it still has two entries
    // only if the texts differ.
    std::set<std::string> texts;
    for (const auto& crash : server_.Crashes()) {
        const std::string text = json::parse(crash.body)["ExceptionLog"];
        texts.insert(text.substr(0, text.find('\n')));
    }
    EXPECT_EQ(texts, (std::set<std::string>{"Exception first", "Exception second"}));
}

TEST_F(CrashReporter, TheChildFlagAndAnEmptyBackendPostNothing) {
    struct Case {
        const char* what;
        bool child;
        LogReporterToParse::Backend backend;
    };
    // The first case has a complete backend, so the child flag alone must stop the post. The last
    // has host and id but no key, which counts as no backend.
    const Case cases[] = {
        {"a child", true, {server_.Host(), kAppId, kRestKey, false}},
        {"no backend", false, {}},
        {"no key", false, {server_.Host(), kAppId, "", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Olmo::PrivacyPolicyAdapter::Instance().IsChildPrivacy = c.child;
        LogReporterToParse::SetBackend(c.backend);
        LogReporterToParse* reporter = Start();
        engine::Debug::LogException("a crash nobody hears of");
        EXPECT_EQ(Settle(0), 0u);
        // The reporter is removed at once, so that it does not also hear the exception of the next
        // case.
        engine::Object::DestroyImmediate(reporter->gameObject());
    }
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 0);
}

TEST_F(CrashReporter, AFatalSignalIsWrittenDownAndPostedAtTheNextStart) {
    ::setenv(kChildDataDir, dataDir().c_str(), 1);
    ::setenv(kChildBackend, server_.Host().c_str(), 1);
    // The test program starts itself again with a filter that selects the child test, so the
    // signal ends that process and not this one.
    const testing_support::ProcessResult child =
        testing_support::RunProcess("/proc/self/exe", {"--gtest_filter=CrashReporterChild.DiesOfAFatalSignal"});
    ::unsetenv(kChildDataDir);
    ::unsetenv(kChildBackend);
    // A process ended by a signal is reported as 128 plus the signal number, as a shell does it.
    ASSERT_EQ(child.exitCode, 128 + SIGSEGV) << child.output;
    // The child was given this fixture's data folder, so its file can be read here and found by
    // the reporter started below.
    const std::string written = testing_support::ReadFile(dataDir() / LogReporterToParse::kSignalFileName);
    EXPECT_EQ(written.rfind("Fatal signal SIGSEGV\nLast exception: the last words\n", 0), 0u) << written;
    // Neither the child's exception nor its signal has reached the server yet; the file is the one
    // trace of them.
    EXPECT_EQ(Settle(0), 0u);

    Start();
    ASSERT_EQ(Settle(1), 1u);
    const std::string text = json::parse(server_.Crashes()[0].body)["ExceptionLog"];
    EXPECT_EQ(text.rfind("Exception Fatal signal SIGSEGV\nLast exception: the last words\n", 0), 0u) << text;
    // The file is gone once its record has been posted, which is why the second start below adds
    // nothing to the count.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / LogReporterToParse::kSignalFileName));
    // Posted once: a later start finds nothing.
    Start();
    EXPECT_EQ(Settle(1), 1u);
}

// The child process of the test above: it crashes on purpose. Run alone it has nothing to do.
TEST(CrashReporterChild, DiesOfAFatalSignal) {
    const char* dir = std::getenv(kChildDataDir);
    const char* backend = std::getenv(kChildBackend);
    // Both variables are needed. Without them the test is skipped, so a plain run of all tests
    // does not crash here.
    if (!dir || !backend) GTEST_SKIP() << "run by AFatalSignalIsWrittenDownAndPostedAtTheNextStart";
    engine::EngineConfig config;
    config.dataDir = dir;
    // The engine is set up by hand and not through the fixture, because the child must work in the
    // folder its parent named.
    engine::Engine::Init(config);
    // The backend is set before the reporter is created. Its last field is true here and false in
    // the parent.
    LogReporterToParse::SetBackend({backend, kAppId, kRestKey, true});
    engine::GameObject::Create("Reporter")->AddComponent<LogReporterToParse>();
    // Logged before the signal is raised, so that the signal's record can name it as the last
    // exception.
    engine::Debug::LogException("the last words");
    ::raise(SIGSEGV);
}

TEST(LogJsonText, CharactersOutsideAsciiBecomeOneQuestionMarkEach) {
    LogJson record;
    // The text mixes UTF-8 sequences of two, three and four bytes with a lone byte that is not
    // valid UTF-8. Each becomes a single question mark, so the count follows characters and not
    // bytes: the four-byte one gives one mark, not four.
    record.Device = "Galaxy \xC3\x9C\xC3\xAF:\xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80 \xFF";
    EXPECT_EQ(json::parse(record.ToAsciiJson())["Device"], "Galaxy ??:?? ? ?");
}

TEST_F(CrashReporter, TheEndpointsWantTheirKeysAndAJsonBody) {
    struct Case {
        const char* what;
        engine::WebRequest request;
        long status;
    };
    const std::string crashes = server_.Host() + "/1/classes/CrashReport";
    const std::string events = server_.AppEventUrl();
    // A missing key gives 401 and a bad body 400. The 400 cases send their keys, so that the body
    // is what gets refused, and the last case shows that a complete request is accepted.
    Case cases[] = {
        {"crash without keys", engine::WebRequest::PostRaw(crashes, "{}", {{"Content-Type", "application/json"}}), 401},
        {"crash not JSON",
         engine::WebRequest::PostRaw(crashes, "oops", {{"X-Parse-Application-Id", "a"}, {"X-Parse-REST-API-Key", "k"}}),
         400},
        {"event without key", engine::WebRequest::Put(events, R"({"ev_name":"x"})"), 401},
        {"event without a name", engine::WebRequest::Put(events, R"({"params":[]})", {{"x-api-key", "k"}}), 400},
        {"event", engine::WebRequest::Put(events, R"({"ev_name":"x"})", {{"x-api-key", "k"}}), 200},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto reply = c.request.Send();
        // The reply completes while frames are stepped, so the test has to keep stepping before it
        // reads the code.
        ASSERT_TRUE(RunUntil([&] { return reply->isDone(); }, 600));
        EXPECT_EQ(reply->responseCode(), c.status);
    }
    // Refused requests must leave nothing behind: no crash is kept, and of the three event
    // requests just the accepted one is.
    EXPECT_TRUE(server_.Crashes().empty());
    EXPECT_EQ(server_.EventNames(), std::vector<std::string>{"x"});
    // What was kept is listed with a GET.
    for (const auto& [url, expected] :
         {std::pair{events, R"({"events":[{"ev_name":"x"}]})"}, std::pair{crashes, R"({"results":[]})"}}) {
        const auto reply = engine::WebRequest::Get(url).Send();
        ASSERT_TRUE(RunUntil([&] { return reply->isDone(); }, 600));
        EXPECT_EQ(reply->text(), expected);
    }
}
