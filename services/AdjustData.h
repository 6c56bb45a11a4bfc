#pragma once
// The first attribution service's build settings, read from the built-in resource "AdjustData":
// the app token, the app secret (an id and four numbers), the 17 event tokens by log type and the
// revenue event's token. Empty unless the build fills them; never logged.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class AdjustData {
public:
    // The SDK's production environment and its information log level.
    static constexpr int Environment = 1;
    static constexpr int LogLevel = 3;

    // The settings, read once.
    static const AdjustData& Get();
    // Reads the resource again.
    static void Reload();
    // Takes the settings from a text of the resource's form (an unreadable one empties them).
    static void Load(std::string_view text);

    const std::string& AppToken() const { return appToken; }

    std::string appToken;
    std::int64_t AppSecretID = 0;
    std::uint32_t Info1 = 0, Info2 = 0, Info3 = 0, Info4 = 0;
    // By log type 1 to 17.
    std::array<std::string, 17> eventTokens;
    std::string revenueToken;
};
