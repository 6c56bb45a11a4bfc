/*
 * Runs WebRequest against a real HTTP server on this machine. A test builds a request, calls Send
 * and then runs engine frames until the returned operation is done, because transfers advance with
 * the engine and not inside Send. The server's handlers copy what they received into a record
 * guarded by a mutex, and the test compares it with what was meant to be sent. The remaining tests
 * cover how a transfer can end: HTTP errors, timeouts, refusals, oversized answers, aborts and
 * engine shutdown.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Timing.h"
#include "engine/io/Gzip.h"
#include "engine/io/WebRequest.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/TestHttpServer.h"

namespace {

using engine::WebRequest;
using engine::WebRequestOperationPtr;
using engine::WebRequestResult;
using testing_support::TestHttpServer;

// What the server saw of the last request, read by the test thread.
struct Seen {
    // Handlers run on the server's threads, so the fields below are written and read with this
    // held.
    std::mutex mutex;
    std::string method;
    std::string body;
    std::string contentType;
    std::string token;
    std::multimap<std::string, std::string> params;

    // Overwrites the previous record, so a test sees the latest recorded request. A header that
    // was not sent is stored as an empty string, which is how a test can tell that a header was
    // withheld.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex);
        method = req.method;
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        token = req.get_header_value("X-Token");
        params = {req.params.begin(), req.params.end()};
    }
};

class WebRequestTest : public testing_support::HeadlessFixture {
protected:
    // The base fixture comes first, then the routes, and the server starts last, so no request can
    // arrive before its handler exists.
    void SetUp() override {
        HeadlessFixture::SetUp();
        server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            seen_.Record(req);
            res.set_header("X-Reply", "yes");
            res.set_content("ok", "text/plain");
        });
        server_.Put("/raw", [this](const httplib::Request& req, httplib::Response& res) {
            seen_.Record(req);
            res.set_content(req.body, "application/octet-stream");
        });
        server_.Get("/boom", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("server broke", "text/plain");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // Five seconds is longer than the one-second timeout in SlowServerTimesOut, so the
            // client gives up before an answer comes.
            server_.SleepUnlessStopping(std::chrono::seconds(5));
            res.set_content("late", "text/plain");
        });
        // Redirects within the same server, so following it ends in the 500 from /boom.
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/boom"); });
        // TEST-NET-1: never reached, the client refuses before it opens a connection.
        server_.Get("/away", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://192.0.2.1:9/boom");
        });
        // 64 MB of zeros in 64 KB.
        server_.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            // Static, so the compression is done once and later requests reuse the result. The
            // gzip header below makes the client inflate the body, which puts the cap to the test
            // on the inflated size and not on the bytes received.
            static const std::string bomb = engine::Gzip::Compress(std::string(64u << 20, '\0'));
            res.set_header("Content-Encoding", "gzip");
            res.set_content(bomb, "application/octet-stream");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the cap and sent uncompressed, the smallest answer that must be given
            // up.
            res.set_content(std::string(WebRequest::kMaxAnswerBytes + 1, 'x'), "application/octet-stream");
        });
        ASSERT_TRUE(server_.Start());
    }

    void TearDown() override {
        // The handlers hold this fixture's pointer, and seen_ is declared after server_ and so
        // destroyed before it. Stopping the server here keeps that order from mattering.
        server_.Stop();
        HeadlessFixture::TearDown();
    }

    // Runs frames until the operation is done and returns false if maxFrames pass first, so a
    // transfer that hangs fails the test instead of blocking it.
    bool Wait(const WebRequestOperationPtr& op, int maxFrames = 3000) {
        return RunUntil([&] { return op->isDone(); }, maxFrames);
    }

    std::string Url(const std::string& path) const { return server_.BaseUrl() + path; }

    TestHttpServer server_;
    Seen seen_;
};

TEST_F(WebRequestTest, FormPostSendsEscapedFields) {
    // Holds the characters that have a meaning in a form body (&, =, +, %) together with a space
    // and a two-byte UTF-8 letter. If one were sent unescaped, the server would split the field or
    // decode it to something else.
    const std::string tricky = "a&b=c d/e?f+g%h\xc3\xa9";
    auto op = WebRequest::Post(Url("/form"), {{"name", "Ann Lee"}, {"note", tricky}, {"empty", ""}}).Send();
    // Send only starts the transfer; no frame has run yet, so it cannot be done.
    EXPECT_FALSE(op->isDone());
    ASSERT_TRUE(Wait(op));
    EXPECT_EQ(op->result(), WebRequestResult::Success) << op->error();
    EXPECT_EQ(op->responseCode(), 200);
    EXPECT_EQ(op->text(), "ok");
    // Header names are matched without regard to case, and a header that is absent gives nullopt,
    // not an empty string.
    EXPECT_EQ(op->responseHeader("x-REPLY"), "yes");
    EXPECT_EQ(op->responseHeader("X-Missing"), std::nullopt);

    std::lock_guard lock(seen_.mutex);
    EXPECT_EQ(seen_.method, "POST");
    EXPECT_EQ(seen_.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen_.params.size(), 3u) << seen_.body;
    EXPECT_EQ(seen_.params.find("name")->second, "Ann Lee");
    EXPECT_EQ(seen_.params.find("note")->second, tricky);
    EXPECT_EQ(seen_.params.find("empty")->second, "");
}

TEST_F(WebRequestTest, PutSendsTheBodyAndHeadersAsGiven) {
    // 6 letters, a zero byte, 4 letters and 0xff make 12 bytes. The explicit length keeps the part
    // after the zero, and the last byte has index 11.
    const std::string body("binary\0body\xff", 12);
    auto request = WebRequest::Put(Url("/raw"), body, {{"Content-Type", "application/json"}});
    // The second call differs from the first in case alone and must replace it. Were both sent,
    // the server's lookup would return "first".
    request.SetRequestHeader("X-Token", "first").SetRequestHeader("x-token", "abc");
    auto op = request.Send();
    ASSERT_TRUE(Wait(op));
    ASSERT_EQ(op->result(), WebRequestResult::Success) << op->error();
    EXPECT_EQ(op->text(), body);
    ASSERT_EQ(op->bytes().size(), body.size());
    // Holds only for unsigned bytes; a signed char would compare as -1.
    EXPECT_EQ(op->bytes()[11], 0xff);

    std::lock_guard lock(seen_.mutex);
    EXPECT_EQ(seen_.method, "PUT");
    EXPECT_EQ(seen_.body, body);
    EXPECT_EQ(seen_.contentType, "application/json");
    EXPECT_EQ(seen_.token, "abc");
}

// An answer with an error status still counts as an answer: its code and body stay readable, and
// the error text is built from the code. Through /moved, the result describes the end of the
// redirect, not the redirect itself.
TEST_F(WebRequestTest, ServerErrorIsAnHttpErrorWithItsCodeAndBody) {
    for (const char* path : {"/boom", "/moved"}) {
        auto op = WebRequest::Get(Url(path)).Send();
        ASSERT_TRUE(Wait(op));
        EXPECT_EQ(op->result(), WebRequestResult::HttpError) << path;
        EXPECT_EQ(op->responseCode(), 500) << path;
        EXPECT_EQ(op->text(), "server broke") << path;
        EXPECT_EQ(op->error(), "HTTP 500");
    }
    auto missing = WebRequest::Get(Url("/nowhere")).Send();
    ASSERT_TRUE(Wait(missing));
    EXPECT_EQ(missing->result(), WebRequestResult::HttpError);
    EXPECT_EQ(missing->responseCode(), 404);
}

TEST_F(WebRequestTest, SlowServerTimesOut) {
    auto request = WebRequest::Get(Url("/stall"));
    request.SetTimeout(1);
    const auto start = std::chrono::steady_clock::now();
    auto op = request.Send();
    // Gets more frames than usual, since a full second of real time has to pass before the
    // operation ends.
    ASSERT_TRUE(Wait(op, 5000));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(op->result(), WebRequestResult::Timeout) << op->error();
    EXPECT_EQ(op->responseCode(), 0);
    // The lower bound leaves 100 ms for timer inaccuracy. The upper bound lies well under the
    // server's five seconds, so passing it proves that the timeout ended the wait and not the late
    // answer.
    EXPECT_GE(elapsed, std::chrono::milliseconds(900));
    EXPECT_LT(elapsed, std::chrono::milliseconds(3000));
    EXPECT_EQ(log->Count("timed out", engine::LogType::Warning), 1) << log->Dump();
}

TEST_F(WebRequestTest, ClosedPortIsATransportError) {
    // A bound socket that never listens: connecting is refused, and no one else can take the port.
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // The port stays zero, which makes bind pick a free one; getsockname then reads back which
    // port that was.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);

    auto op = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/").Send();
    ASSERT_TRUE(Wait(op));
    // Closed only after the wait, so the port remains taken while the client tries to connect.
    close(socketFd);
    EXPECT_EQ(op->result(), WebRequestResult::TransportError);
    EXPECT_EQ(op->responseCode(), 0);
    EXPECT_FALSE(op->error().empty());
}

// The first request is plain http too and is allowed because it goes to this machine. The refusal
// concerns the redirect's target, and the operation ends without a body and with a single warning.
TEST_F(WebRequestTest, ARedirectToPlainHttpOffThisMachineIsRefused) {
    auto op = WebRequest::Get(Url("/away")).Send();
    ASSERT_TRUE(Wait(op));
    EXPECT_EQ(op->result(), WebRequestResult::TransportError);
    EXPECT_EQ(op->error(), "a redirect to plain http was refused");
    EXPECT_TRUE(op->text().empty());
    EXPECT_EQ(log->Count("a redirect to plain http was refused", engine::LogType::Warning), 1) << log->Dump();
}

// The bomb arrives as about 64 KB and inflates to 64 MB, twice the cap, while /big exceeds it by
// one byte without compression. Both must end the same way, with no partial text left to read.
TEST_F(WebRequestTest, AnAnswerOverTheCapIsAbandoned) {
    for (const char* path : {"/bomb", "/big"}) {
        auto op = WebRequest::Get(Url(path)).Send();
        ASSERT_TRUE(Wait(op)) << path;
        EXPECT_EQ(op->result(), WebRequestResult::TransportError) << path;
        EXPECT_EQ(op->error(), "the answer is larger than 32 MB") << path;
        EXPECT_TRUE(op->text().empty()) << path;
    }
}

// A scheme other than http still yields an operation that can be waited for; the failure shows in
// its result and the file's content never reaches text().
TEST_F(WebRequestTest, OnlyHttpIsSpoken) {
    auto op = WebRequest::Get("file:///etc/passwd").Send();
    ASSERT_TRUE(Wait(op));
    EXPECT_EQ(op->result(), WebRequestResult::TransportError);
    EXPECT_TRUE(op->text().empty());
}

TEST_F(WebRequestTest, AbortEndsTheTransferAtOnce) {
    auto request = WebRequest::Get(Url("/stall"));
    auto op = request.Send();
    // Gives the transfer a few frames to get going, so the abort meets a request in flight.
    Step(3);
    int completions = 0;
    op->OnCompleted([&](engine::AsyncOperation&) { ++completions; });
    request.Abort();
    // Checked without a frame in between: Abort itself finishes the operation. The second Abort
    // and the extra frames must not complete it again, and an abort the caller asked for logs no
    // warning.
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->result(), WebRequestResult::TransportError);
    EXPECT_EQ(op->error(), "aborted");
    request.Abort();
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0) << log->Dump();
}

TEST_F(WebRequestTest, EngineShutdownEndsTransfersInFlight) {
    auto op = WebRequest::Get(Url("/stall")).Send();
    Step(2);
    engine::Engine::Shutdown();
    // Shutdown has to finish open operations itself, since no later frame could do so and a
    // waiting caller would never be released.
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->result(), WebRequestResult::TransportError);

    // Without an engine nothing would drive a transfer, so it fails at once.
    auto orphan = WebRequest::Get(Url("/form")).Send();
    EXPECT_TRUE(orphan->isDone());
    EXPECT_EQ(orphan->result(), WebRequestResult::TransportError);

    // A new engine drives new requests.
    engine::Engine::Init(config);
    auto next = WebRequest::Post(Url("/form"), {{"a", "1"}}).Send();
    ASSERT_TRUE(engine::Engine::Get().RunUntil([&] { return next->isDone(); }, 3000));
    EXPECT_EQ(next->result(), WebRequestResult::Success) << next->error();
}

// Both parameters are taken by value because a coroutine copies them into its own frame. The
// operation and the string therefore live on while the routine is suspended, even after the
// caller's temporaries are gone.
engine::Routine AwaitReply(WebRequestOperationPtr op, std::shared_ptr<std::string> reply) {
    co_await op;
    *reply = op->text();
}

TEST_F(WebRequestTest, ARoutineCanWaitForTheReply) {
    auto reply = std::make_shared<std::string>();
    engine::Timing::RunCoroutine(AwaitReply(WebRequest::Post(Url("/form"), {}).Send(), reply));
    // The reply turns non-empty only once the routine has resumed after co_await, so this waits
    // for the routine as well as the transfer.
    ASSERT_TRUE(RunUntil([&] { return !reply->empty(); }, 3000));
    EXPECT_EQ(*reply, "ok");
}

TEST_F(WebRequestTest, HeadersThatCouldSplitTheRequestAreRefused) {
    auto request = WebRequest::Put(Url("/raw"), "x");
    // Three refusals for three reasons: a line break in the value, which would start a header of
    // its own, a space in the name, and an empty name.
    request.SetRequestHeader("X-Token", "a\r\nX-Evil: 1").SetRequestHeader("Bad Name", "v").SetRequestHeader("", "v");
    // Counted before Send, because a header is checked when it is set. The request itself stays
    // usable and goes out without the refused headers.
    EXPECT_EQ(log->Count("refused the header", engine::LogType::Warning), 3);
    auto op = request.Send();
    ASSERT_TRUE(Wait(op));
    std::lock_guard lock(seen_.mutex);
    EXPECT_EQ(seen_.token, "");
    // The type that Put uses when the caller gives none.
    EXPECT_EQ(seen_.contentType, "application/octet-stream");
}

TEST(WebRequestEscape, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(WebRequest::Escape("Az09-._~"), "Az09-._~");
    // A space becomes %20 and not +, and each byte of the two-byte letter is escaped by itself.
    // EncodeForm applies the same rule to names and values, so "k 1" becomes k%201, and an empty
    // value keeps its equals sign.
    EXPECT_EQ(WebRequest::Escape("a b&c=d+e/\xc3\xa9"), "a%20b%26c%3Dd%2Be%2F%C3%A9");
    EXPECT_EQ(WebRequest::EncodeForm({{"k 1", "v&"}, {"k2", ""}}), "k%201=v%26&k2=");
}

}  // namespace

TEST_F(WebRequestTest, MultipartPostSendsEachFieldAsAPart) {
    // A server of its own, since the fixture's is already running by now and its routes are set
    // before it starts.
    TestHttpServer parts;
    std::mutex mutex;
    std::map<std::string, std::string> received;
    parts.Post("/parts", [&](const httplib::Request& req, httplib::Response& res) {
        const std::lock_guard lock(mutex);
        // Keyed by part name, so a value broken up at the embedded boundary would show as a wrong
        // text or a wrong count.
        for (const auto& [name, file] : req.files) received[name] = file.content;
        res.set_content("ok", "text/plain");
    });
    ASSERT_TRUE(parts.Start());
    // A value that holds the default boundary and line breaks still arrives whole.
    const std::string tricky = "--match3-form-boundary\r\nline two\r\n" + std::string(300, 'x');
    auto op = WebRequest::PostMultipart(parts.BaseUrl() + "/parts", {{"long", tricky}, {"say \"hi\"", "plain"}}).Send();
    ASSERT_TRUE(Wait(op));
    EXPECT_EQ(op->result(), WebRequestResult::Success) << op->error();
    const std::lock_guard lock(mutex);
    EXPECT_EQ(received["long"], tricky);
    EXPECT_EQ(received.size(), 2u);
}

TEST_F(WebRequestTest, LogsShowAddressesWithoutTheirQuery) {
    auto op = WebRequest::Get(Url("/boom?key=hidden-key&x=1")).Send();
    ASSERT_TRUE(Wait(op));
    EXPECT_TRUE(log->Contains(Url("/boom") + " failed"));
    // Goes through the whole log, so the query may not appear in any line, not just in the failure
    // message.
    for (const auto& line : log->lines()) EXPECT_EQ(line.message.find("hidden-key"), std::string::npos);
    // The cut is made at the first ? or #, whichever comes first, and the fragment goes along with
    // the query.
    EXPECT_EQ(WebRequest::WithoutQuery("https://host/a/b?c=d#e"), "https://host/a/b");
    EXPECT_EQ(WebRequest::WithoutQuery("https://host/a#frag"), "https://host/a");
}
