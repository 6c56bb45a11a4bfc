/*
 * Turns what the local server recorded into string lists: names parsed from event bodies, request
 * lines picked from its log.
 */
#include "tests/services/kit/ServiceKitServer.h"

#include <nlohmann/json.hpp>

namespace testing_support {

std::vector<std::string> ServiceKitServer::EventNames() {
    std::vector<std::string> names;
    // An event without ev_name adds "", which keeps the list aligned with Events().
    for (const auto& event : Events()) names.push_back(nlohmann::json::parse(event.body).value("ev_name", ""));
    return names;
}

std::vector<std::string> ServiceKitServer::EventLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : server_.RequestLog())
        if (line.rfind("PUT /app_event", 0) == 0) lines.push_back(line);
    return lines;
}

}  // namespace testing_support
