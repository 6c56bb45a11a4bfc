#pragma once
// The first attribution SDK as the game uses it: a configuration and start, events by token (with
// a revenue for the revenue event) and session parameters. The name given with each event is the
// game's own, for logs; the SDK goes by the token. The installed SDK serves the whole process (the
// desktop's, which writes the log, until another is installed).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct AdjustConfig {
    std::string appToken;
    int environment = 0;
    int logLevel = 0;
    bool launchDeferredDeeplink = false;
    bool eventBufferingEnabled = false;
    bool sendInBackground = false;
    std::int64_t secretId = 0;
    std::array<std::uint32_t, 4> info = {};
    std::vector<std::pair<std::string, std::string>> sessionCallbackParameters;
};

struct AdjustEvent {
    std::string token;
    std::string name;
    std::optional<std::pair<double, std::string>> revenue;
};

class IAdjustSdk {
public:
    virtual ~IAdjustSdk() = default;
    virtual void Start(const AdjustConfig& config) = 0;
    virtual void TrackEvent(const AdjustEvent& event) = 0;

    static IAdjustSdk& Installed();
    // Null restores the desktop's.
    static void Install(std::shared_ptr<IAdjustSdk> sdk);
};
