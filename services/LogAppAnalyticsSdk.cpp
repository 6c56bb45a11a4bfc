/*
 * Keeps the process's installed app-analytics SDK and provides the desktop's, which turns calls
 * into log lines. Callers reach either one through Installed, which falls back to the desktop's
 * object while the shared pointer is null. Events pass through Line, so their text can be had
 * without logging.
 */
#include "services/LogAppAnalyticsSdk.h"

#include "engine/core/Debug.h"

namespace {
// A static inside a function is made on first use, so an Install during another file's static
// initialisation still finds it ready.
std::shared_ptr<IAppAnalyticsSdk>& InstalledSdk() {
    static std::shared_ptr<IAppAnalyticsSdk> sdk;
    return sdk;
}
}  // namespace

// Ask for the SDK anew at each use: a reference kept across an Install may dangle, since the
// holder gives up its share of the old one.
IAppAnalyticsSdk& IAppAnalyticsSdk::Installed() {
    static LogAppAnalyticsSdk desktop;
    const std::shared_ptr<IAppAnalyticsSdk>& sdk = InstalledSdk();
    return sdk ? *sdk : desktop;
}

void IAppAnalyticsSdk::Install(std::shared_ptr<IAppAnalyticsSdk> sdk) {
    InstalledSdk() = std::move(sdk);
}

// The answer runs before this call returns, so the caller must have its state ready beforehand; an
// empty function is skipped.
void LogAppAnalyticsSdk::CheckAndFixDependencies(std::function<void(AppAnalyticsDependencyStatus)> answer) {
    if (answer) answer(AppAnalyticsDependencyStatus::Available);
}

void LogAppAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    engine::Debug::Log(std::string("app analytics collection ") + (enabled ? "on" : "off"));
}

void LogAppAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    engine::Debug::Log("app analytics user property " + std::string(name) + " = " + std::string(value));
}

void LogAppAnalyticsSdk::SetUserId(std::string_view) {
    engine::Debug::Log("app analytics user id set");
}

void LogAppAnalyticsSdk::SetSessionTimeoutDuration(int minutes) {
    engine::Debug::Log("app analytics session time-out " + std::to_string(minutes) + " min");
}

void LogAppAnalyticsSdk::LogEvent(std::string_view name, std::span<const AppAnalyticsParameter> parameters) {
    engine::Debug::Log(Line(name, parameters));
}

// Without parameters the braces stay, as in "app analytics event start { }". A value that is not a
// 64-bit integer is taken as text.
std::string LogAppAnalyticsSdk::Line(std::string_view name, std::span<const AppAnalyticsParameter> parameters) {
    std::string line = "app analytics event " + std::string(name) + " {";
    bool first = true;
    for (const AppAnalyticsParameter& parameter : parameters) {
        line += first ? " " : ", ";
        first = false;
        line += parameter.name + ": ";
        if (const auto* number = std::get_if<std::int64_t>(&parameter.value))
            line += std::to_string(*number);
        else
            line += std::get<std::string>(parameter.value);
    }
    return line + " }";
}
