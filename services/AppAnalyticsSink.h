#pragma once
// Where the hub's app-analytics records go: the event name and its parameters as name and text
// pairs, in order.
#include <span>
#include <string>
#include <string_view>
#include <utility>

class AppAnalyticsSink {
public:
    using Parameter = std::pair<std::string_view, std::string>;

    virtual ~AppAnalyticsSink() = default;
    virtual void LogEvent(std::string_view name, std::span<const Parameter> parameters) = 0;
};
