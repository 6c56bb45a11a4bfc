#pragma once
// A local HTTP server for tests of the web client: bound to 127.0.0.1 on a port the OS
// picks, serving on its own thread from Start() until the destructor.
//
//   TestHttpServer server;
//   server.Post("/score", [](const httplib::Request& req, httplib::Response& res) { ... });
//   server.Start();
//   auto request = WebRequest::Get(server.BaseUrl() + "/score");
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace testing_support {

class TestHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Routes are added before Start().
    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);
    void Put(const std::string& path, Handler handler);

    // Binds and starts serving; returns once the server accepts connections (false if it
    // could not bind).
    bool Start();
    void Stop();

    int port() const { return port_; }
    std::string BaseUrl() const;  // "http://127.0.0.1:<port>"

    // For handlers that stall on purpose: sleeps up to `duration`, returning early once the
    // server is stopping so a test does not wait for the stall to end.
    void SleepUnlessStopping(std::chrono::milliseconds duration) const;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::atomic<bool> stopping_{false};
};

}  // namespace testing_support
