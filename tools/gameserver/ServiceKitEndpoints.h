#pragma once
// The local game server's stand-ins for two outside backends: the crash reports' hosted class
// ("/1/classes/CrashReport": a POST stores a record, a GET lists them) and the service kit's
// analytics endpoint ("/app_event": a PUT takes one event, a GET lists them). Both want their
// keys as headers (refused with 401 without them) and a JSON object as the body (400 otherwise);
// neither logs a key. A test can have the next events answered with a status of its choice.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace gameserver {

class ServiceKitEndpoints {
public:
    static constexpr const char* kCrashReportPath = "/1/classes/CrashReport";
    static constexpr const char* kAppEventPath = "/app_event";
    // Records kept at most; older ones go.
    static constexpr std::size_t kMaxKept = 10000;

    struct Received {
        // The body as it came, and the headers the backend reads (names as the client sent them).
        std::string body;
        std::map<std::string, std::string> headers;
    };

    void Route(httplib::Server& server, std::function<void(const std::string&)> log);

    std::vector<Received> CrashRecords() const;
    std::vector<Received> AppEvents() const;
    // The next `count` events are answered with `status` and not kept; a count below 0 answers
    // every event so until the next call; status 200 with count 0 goes back to normal.
    void AnswerAppEventsWith(int status, int count);

private:
    mutable std::mutex mutex_;
    std::vector<Received> crashRecords_;
    std::vector<Received> appEvents_;
    int eventStatus_ = 200;
    int eventStatusCount_ = 0;
};

}  // namespace gameserver
