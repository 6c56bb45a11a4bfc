/*
 * Posts the game's id and version to the configuration service and turns the answer into one yes
 * or no. Send checks the host and builds the packet, then Request waits for the reply as a
 * coroutine. Each path through the two ends in a single callback; a refused host, a failed request
 * or an unreadable answer gives false.
 */
#include "frame/AppTrackingTransparencyServerRequest.h"

#include "engine/core/Debug.h"
#include "engine/core/Timing.h"
#include "engine/io/Json.h"
#include "engine/io/WebRequest.h"
#include "frame/GlobalSetting.h"

// The request's and the answer's records.
namespace tracking_consent {
struct PacketParam {
    int game_index = 0;
    std::string game_version;
};
struct NetworkResultData {
    int ATT_ENABLE = 0;
};
struct NetworkResult {
    std::string return_code;
    NetworkResultData return_data;
};
ENGINE_JSON_RECORD(PacketParam, game_index, game_version)
ENGINE_JSON_RECORD(NetworkResultData, ATT_ENABLE)
ENGINE_JSON_RECORD(NetworkResult, return_code, return_data)
}  // namespace tracking_consent

namespace {
using tracking_consent::NetworkResult;
using tracking_consent::PacketParam;

// The parameters are taken by value because the coroutine goes on after Send has returned.
engine::Routine Request(std::string url, std::string packet, std::function<void(bool)> callback) {
    auto request = engine::WebRequest::Post(std::move(url), {{"packet_param", std::move(packet)}});
    request.SetTimeout(20);
    auto reply = request.Send();
    co_await reply;
    if (reply->result() != engine::WebRequestResult::Success) {
        // Without an error text the status code is logged instead, for example "HTTP 500".
        engine::Debug::LogError(reply->error().empty() ? "HTTP " + std::to_string(reply->responseCode())
                                                       : reply->error());
        callback(false);
        co_return;
    }
    const auto answer = engine::json::ReadRecord<NetworkResult>(reply->text());
    // Only exactly 1 counts as enabled; the field's default of 0 means no.
    callback(answer && answer->return_data.ATT_ENABLE == 1);
}
}  // namespace

void AppTrackingTransparencyServerRequest::Send(int id, const std::string& applicationVersion,
                                                std::function<void(bool)> callback) {
    if (!callback) callback = [](bool) {};
    if (configHost.empty() || !GlobalSetting::IsAllowedServerAddress(configHost)) {
        callback(false);
        return;
    }
    const std::string packet = engine::json::WriteRecord(PacketParam{id, applicationVersion});
    engine::Timing::RunCoroutine(Request(configHost + CONFIG_PATH, packet, std::move(callback)));
}
