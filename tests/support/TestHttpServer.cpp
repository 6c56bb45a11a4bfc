/*
 * Runs an httplib server on a thread of its own. Start binds first, so the port is known, then
 * listens on the thread and polls until the server is running. Stop raises stopping_, stops the
 * server and joins the thread; stalling handlers watch the same flag.
 */
#include "tests/support/TestHttpServer.h"

namespace testing_support {

TestHttpServer::TestHttpServer() {
    // One request per connection: a kept-alive connection would hold Stop() for the whole
    // keep-alive time-out.
    server_.set_keep_alive_max_count(1);
}

TestHttpServer::~TestHttpServer() {
    Stop();
}

void TestHttpServer::Get(const std::string& path, Handler handler) {
    server_.Get(path, std::move(handler));
}
void TestHttpServer::Post(const std::string& path, Handler handler) {
    server_.Post(path, std::move(handler));
}
void TestHttpServer::Put(const std::string& path, Handler handler) {
    server_.Put(path, std::move(handler));
}

bool TestHttpServer::Start() {
    // A joinable thread means an earlier Start has not been followed by Stop, so nothing is bound
    // a second time.
    if (thread_.joinable()) return true;
    // Clears what an earlier Stop left, or stalls would end at once after a new start.
    stopping_ = false;
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_.is_running();
}

void TestHttpServer::Stop() {
    // Raised before the join, so a handler in SleepUnlessStopping wakes within about 5 ms and does
    // not hold the join up.
    stopping_ = true;
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
}

std::string TestHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void TestHttpServer::SleepUnlessStopping(std::chrono::milliseconds duration) const {
    const auto until = std::chrono::steady_clock::now() + duration;
    while (!stopping_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace testing_support
