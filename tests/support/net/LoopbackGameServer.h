#pragma once
// The game-server side of request-layer scenarios: a loopback server that records what each
// request carried, and the settings that point the game's request layer at it.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/ReachabilityVerifier.h"
#include "frame/GlobalSetting.h"
#include "player/IRVManager.h"
#include "player/NetworkManager.h"
#include "tests/support/TestHttpServer.h"

namespace testing_support {

// One request as the server saw it: form fields (URL-encoded or multipart alike), headers, body.
struct SeenRequest {
    std::string path;
    std::string contentType;
    std::string contentLength;
    std::string body;
    std::map<std::string, std::string> fields;
    bool multipart = false;
};

class SeenRequests {
public:
    void Record(const httplib::Request& req) {
        SeenRequest seen;
        seen.path = req.path;
        seen.contentType = req.get_header_value("Content-Type");
        seen.contentLength = req.get_header_value("Content-Length");
        seen.body = req.body;
        for (const auto& [name, value] : req.params) seen.fields[name] = value;
        for (const auto& [name, file] : req.files) seen.fields[name] = file.content;
        seen.multipart = !req.files.empty();
        const std::lock_guard lock(mutex_);
        seen_.push_back(std::move(seen));
    }
    std::vector<SeenRequest> All() const {
        const std::lock_guard lock(mutex_);
        return seen_;
    }
    int CountOf(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& s : seen_) n += s.path == path ? 1 : 0;
        return n;
    }
    // The last request to the path; an empty record when none came.
    SeenRequest Last(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        for (auto it = seen_.rbegin(); it != seen_.rend(); ++it)
            if (it->path == path) return *it;
        return {};
    }

private:
    mutable std::mutex mutex_;
    std::vector<SeenRequest> seen_;
};

// Holds the reachability status, with the verifier's own probing off.
inline void HoldNetStatus(engine::ReachabilityStatus status) {
    engine::ReachabilityVerifier* verifier = IRVManager::Instance()->verifier.get();
    verifier->SetEnabled(false);
    verifier->SetStatus(status);
}

// Points the request layer at baseUrl ("" for no server) and holds the reachability status at
// `status`, with the verifier's own probing off.
inline void UseGameServer(const std::string& baseUrl,
                          engine::ReachabilityStatus status = engine::ReachabilityStatus::NetVerified) {
    GlobalSetting::GameServerURL = baseUrl;
    NetworkManager* network = NetworkManager::Instance();
    network->URL = baseUrl;
    network->MapToolURL = baseUrl;
    HoldNetStatus(status);
}

}  // namespace testing_support
