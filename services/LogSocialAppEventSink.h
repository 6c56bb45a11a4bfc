#pragma once
// The desktop's social-network app events: each event is one information line of the log, the
// name, the value to sum when there is one, then the pairs in order. It takes events once the
// social login reports the network started.
#include <string>

#include "services/SocialAppEventSink.h"

class LogSocialAppEventSink : public SocialAppEventSink {
public:
    bool IsInitialized() const override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AppEventParams* params) override;

    // The log line of an event: "NAME 3 { KEY: value, KEY: value }".
    static std::string Line(std::string_view name, std::optional<float> valueToSum, const AppEventParams* params);
};
