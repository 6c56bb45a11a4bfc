/*
 * Turns each analytics record into one log line; LogEvent only passes on what Line builds.
 */
#include "services/LogAppAnalyticsSink.h"

#include "engine/core/Debug.h"

void LogAppAnalyticsSink::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    engine::Debug::Log(Line(name, parameters));
}

// The pairs keep the caller's order and repeated keys are all written. A record without pairs ends
// in "{ }".
std::string LogAppAnalyticsSink::Line(std::string_view name, std::span<const Parameter> parameters) {
    std::string line(name);
    line += " {";
    bool first = true;
    for (const Parameter& parameter : parameters) {
        line += first ? " " : ", ";
        first = false;
        line.append(parameter.first);
        line += ": ";
        line += parameter.second;
    }
    line += " }";
    return line;
}
