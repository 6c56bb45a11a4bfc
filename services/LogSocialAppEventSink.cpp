/*
 * Logs social-network app events as single lines and reports readiness as FacebookManager gives
 * it. LogAppEvent does not check readiness itself, so callers ask IsInitialized first if it
 * matters to them.
 */
#include "services/LogSocialAppEventSink.h"

#include "engine/core/Debug.h"
#include "engine/io/Format.h"
#include "services/AppEventParams.h"
#include "services/FacebookManager.h"

bool LogSocialAppEventSink::IsInitialized() const {
    return FacebookManager::IsInitialized();
}

void LogSocialAppEventSink::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                        const AppEventParams* params) {
    engine::Debug::Log(Line(name, valueToSum, params));
}

std::string LogSocialAppEventSink::Line(std::string_view name, std::optional<float> valueToSum,
                                        const AppEventParams* params) {
    std::string line(name);
    // Tests for presence, not for zero: a value of 0 is still written.
    if (valueToSum) line += " " + engine::Format("{0}", *valueToSum);
    // Null and empty differ: null parameters leave just the name and value, while an empty set
    // adds "{ }".
    if (!params) return line;
    line += " {";
    bool first = true;
    for (const AppEventParams::Entry& entry : *params) {
        line += first ? " " : ", ";
        first = false;
        line.append(entry.key);
        line += ": ";
        line += entry.value.ToText();
    }
    line += " }";
    return line;
}
