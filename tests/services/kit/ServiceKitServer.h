#pragma once
// The local game server for the service kit's scenarios: started on loopback with the recorded
// tables, with helpers that wait, frame by frame, for what its endpoints received.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "services/AnalyticsGameFacts.h"
#include "tools/gameserver/LocalGameServer.h"
#include "tools/gameserver/ServiceKitEndpoints.h"

namespace testing_support {

// The game's facts with a device id of the test's own (the one the kit's events carry).
class DeviceIdFacts : public AnalyticsGameFacts {
public:
    explicit DeviceIdFacts(std::string id) : id_(std::move(id)) {}
    std::string DeviceId() const override { return id_; }

private:
    std::string id_;
};

class ServiceKitServer {
public:
    explicit ServiceKitServer(int port = 0) { started_ = server_.Start(port); }
    bool started() const { return started_; }
    int port() const { return server_.port(); }
    // "http://127.0.0.1:<port>", no slash at the end.
    std::string Host() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }
    std::string AppEventUrl() const { return Host() + gameserver::ServiceKitEndpoints::kAppEventPath; }
    gameserver::ServiceKitEndpoints& kit() { return server_.ServiceKit(); }
    std::vector<gameserver::ServiceKitEndpoints::Received> Events() { return kit().AppEvents(); }
    std::vector<gameserver::ServiceKitEndpoints::Received> Crashes() { return kit().CrashRecords(); }
    // The event names received, in order.
    std::vector<std::string> EventNames();
    // The request lines of the event endpoint logged so far ("PUT /app_event level_start 500").
    std::vector<std::string> EventLines() const;
    void Stop() { server_.Stop(); }

private:
    gameserver::LocalGameServer server_{{MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR}};
    bool started_ = false;
};

}  // namespace testing_support
