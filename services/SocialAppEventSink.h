#pragma once
// Where the hub's social-network app events go: the event name, the value to sum when the sender
// gives one, and the parameters (none for an event without a dictionary).
#include <optional>
#include <string_view>

class AppEventParams;

class SocialAppEventSink {
public:
    virtual ~SocialAppEventSink() = default;
    // The social network's events are taken only once it has started; events before are lost.
    virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const AppEventParams* params) = 0;
};
