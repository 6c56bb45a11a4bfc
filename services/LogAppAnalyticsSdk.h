#pragma once
// The desktop's app-analytics SDK: always available; each call is one information line of the log
// (the user id is not shown).
#include <string>

#include "services/IAppAnalyticsSdk.h"

class LogAppAnalyticsSdk : public IAppAnalyticsSdk {
public:
    void CheckAndFixDependencies(std::function<void(AppAnalyticsDependencyStatus)> answer) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    void SetSessionTimeoutDuration(int minutes) override;
    void LogEvent(std::string_view name, std::span<const AppAnalyticsParameter> parameters) override;

    // "app analytics event NAME { key: value, key: value }".
    static std::string Line(std::string_view name, std::span<const AppAnalyticsParameter> parameters);
};
