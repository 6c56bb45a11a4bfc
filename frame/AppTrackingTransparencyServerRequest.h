#pragma once
// Asks the service kit's configuration service whether the tracking-consent prompt is switched
// on for a game. The kit's host is a setting; with none, nothing is sent and the answer is no.
#include <functional>
#include <string>

class AppTrackingTransparencyServerRequest {
public:
    // Scheme and host of the kit's configuration service, no "/" at the end.
    static inline std::string configHost;
    static constexpr const char* CONFIG_PATH = "/integration-backend/Api/CommonConfig.php";

    // callback gets true when the kit answers that the prompt is enabled.
    static void Send(int id, const std::string& applicationVersion, std::function<void(bool)> callback);
};
