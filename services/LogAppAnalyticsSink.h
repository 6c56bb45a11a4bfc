#pragma once
// The desktop's app-analytics records: each record is one information line of the log, the name
// then the pairs in order.
#include <string>

#include "services/AppAnalyticsSink.h"

class LogAppAnalyticsSink : public AppAnalyticsSink {
public:
    void LogEvent(std::string_view name, std::span<const Parameter> parameters) override;

    // The log line of a record: "NAME { KEY: text, KEY: text }".
    static std::string Line(std::string_view name, std::span<const Parameter> parameters);
};
