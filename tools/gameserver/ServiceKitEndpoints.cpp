/*
 * Registers the handlers for crash reports and analytics events and keeps what they accept in two
 * lists in memory. A POST or PUT goes through the same steps: key headers, then the body's shape,
 * then storing, a log line and the answer; a GET turns a list back into JSON. Handlers run on the
 * HTTP library's worker threads while a test reads the lists or changes the event status from its
 * own, so the lists and the status are touched only under mutex_. The log callback runs with the
 * mutex released.
 */
#include "tools/gameserver/ServiceKitEndpoints.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"
#include "engine/io/PrintableText.h"

namespace gameserver {
namespace {
using nlohmann::json;

// A JSON object the game's reader takes, or a discarded value.
json ObjectBody(const std::string& body) {
    // The depth is checked on the raw text, before a json value exists: a kept body is dumped
    // again for a GET, and dumping recurses once per nested level.
    if (engine::json::NestsTooDeep(body)) return json(json::value_t::discarded);
    // With exceptions switched off, a syntax error gives a discarded value, which the next check
    // turns away along with arrays, numbers and strings.
    json value = json::parse(body, nullptr, false);
    if (!value.is_object()) return json(json::value_t::discarded);
    return value;
}

void Refuse(httplib::Response& res, int status, const std::string& why) {
    res.status = status;
    res.set_content(json{{"code", status}, {"error", why}}.dump(), "application/json");
}

// The caller must hold mutex_. With kMaxKept records in the list the oldest, at the front, goes
// first, so the list stays in order of arrival and never passes the limit.
void Keep(std::vector<ServiceKitEndpoints::Received>& list, ServiceKitEndpoints::Received received) {
    if (list.size() >= ServiceKitEndpoints::kMaxKept) list.erase(list.begin());
    list.push_back(std::move(received));
}

// The caller must hold mutex_. Only the bodies are listed: the kept headers carry the keys and
// stay out of the answer. An empty list gives [] rather than null.
json Listed(const std::vector<ServiceKitEndpoints::Received>& list) {
    json results = json::array();
    for (const auto& item : list) {
        json body = json::parse(item.body, nullptr, false);
        results.push_back(body.is_discarded() ? json(item.body) : body);
    }
    return results;
}

}  // namespace

// The handlers capture this, so the object must outlive the server's use of them; log is copied
// into each.
void ServiceKitEndpoints::Route(httplib::Server& server, std::function<void(const std::string&)> log) {
    // A GET lists what was kept, as the member's array.
    auto list = [this, &server, log](const char* path, std::vector<Received> ServiceKitEndpoints::*kept,
                                     const char* member) {
        // The path and member name are captured as bare pointers, so they must be strings that
        // live as long as the server, as the constants and literals passed below do.
        server.Get(path, [this, log, path, kept, member](const httplib::Request&, httplib::Response& res) {
            json results;
            {
                const std::lock_guard lock(mutex_);
                results = Listed(this->*kept);
            }
            log(std::string("GET ") + path);
            res.set_content(json{{member, results}}.dump(), "application/json");
        });
    };
    server.Post(kCrashReportPath, [this, log](const httplib::Request& req, httplib::Response& res) {
        const std::string appId = req.get_header_value("X-Parse-Application-Id");
        const std::string key = req.get_header_value("X-Parse-REST-API-Key");
        // A missing header reads as an empty string, so absent and blank keys are refused alike.
        // Only presence is checked; the values are kept for a test to compare.
        if (appId.empty() || key.empty()) {
            log(std::string("POST ") + kCrashReportPath + " refused (401): no application id or key");
            return Refuse(res, 401, "unauthorized");
        }
        const json record = ObjectBody(req.body);
        if (record.is_discarded()) {
            log(std::string("POST ") + kCrashReportPath + " refused (400): the body is no JSON object");
            return Refuse(res, 400, "the body is no JSON object");
        }
        std::size_t number = 0;
        {
            const std::lock_guard lock(mutex_);
            Keep(crashRecords_, {req.body,
                                 {{"X-Parse-Application-Id", appId},
                                  {"X-Parse-REST-API-Key", key},
                                  {"Content-Type", req.get_header_value("Content-Type")}}});
            number = crashRecords_.size();
        }
        // Only the first line is logged: "a\nb" logs "a", and without a line break find gives npos
        // and substr takes the whole text.
        const std::string text = record.value("ExceptionLog", std::string());
        log(std::string("POST ") + kCrashReportPath +
            " stored: " + engine::PrintableText(text.substr(0, text.find('\n'))));
        res.status = 201;
        res.set_content(json{{"objectId", "crash" + std::to_string(number)}}.dump(), "application/json");
    });
    list(kCrashReportPath, &ServiceKitEndpoints::crashRecords_, "results");
    server.Put(kAppEventPath, [this, log](const httplib::Request& req, httplib::Response& res) {
        const std::string key = req.get_header_value("x-api-key");
        if (key.empty()) {
            log(std::string("PUT ") + kAppEventPath + " refused (401): no API key");
            return Refuse(res, 401, "unauthorized");
        }
        const json event = ObjectBody(req.body);
        // The order matters: operator[] on a const json must not be asked for a key that is
        // absent, so contains comes first.
        if (event.is_discarded() || !event.contains("ev_name") || !event["ev_name"].is_string()) {
            log(std::string("PUT ") + kAppEventPath + " refused (400): the body is no event");
            return Refuse(res, 400, "the body is no event");
        }
        const std::string name = engine::PrintableText(event["ev_name"].get<std::string>());
        int status = 200;
        {
            const std::lock_guard lock(mutex_);
            // After AnswerAppEventsWith(503, 2) two events get 503 and the third gets 200 again. A
            // negative count is never lowered, so it lasts until the next call. Events refused
            // above with 400 or 401 do not use up the count.
            if (eventStatusCount_ != 0) {
                status = eventStatus_;
                if (eventStatusCount_ > 0) --eventStatusCount_;
            }
            // Keeping goes by the status, not the count: an event answered with a chosen 204 is
            // still kept.
            if (status < 300)
                Keep(appEvents_,
                     {req.body, {{"x-api-key", key}, {"Content-Type", req.get_header_value("Content-Type")}}});
        }
        // Logged after the lock is released, so a callback that calls AppEvents() does not
        // deadlock on the mutex, which is not recursive.
        log(std::string("PUT ") + kAppEventPath + " " + name + " " + std::to_string(status));
        res.status = status;
        res.set_content(
            json{{"status", status < 300 ? "ok" : "error"}, {"error", status < 300 ? "" : "refused"}}.dump(),
            "application/json");
    });
    list(kAppEventPath, &ServiceKitEndpoints::appEvents_, "events");
}

// Returns a copy, oldest first, so the caller can walk it while handlers go on adding.
std::vector<ServiceKitEndpoints::Received> ServiceKitEndpoints::CrashRecords() const {
    const std::lock_guard lock(mutex_);
    return crashRecords_;
}

std::vector<ServiceKitEndpoints::Received> ServiceKitEndpoints::AppEvents() const {
    const std::lock_guard lock(mutex_);
    return appEvents_;
}

// Replaces whatever was left of an earlier call. Both values change under one lock, so no handler
// sees the new status with the old count.
void ServiceKitEndpoints::AnswerAppEventsWith(int status, int count) {
    const std::lock_guard lock(mutex_);
    eventStatus_ = status;
    eventStatusCount_ = count;
}

}  // namespace gameserver
