#pragma once
// The app-analytics SDK as the game uses it: a dependency check answered once, the collection
// switch, a user property, the user id, the session time-out and events with whole-number or
// text parameters. The SDK's standard event and parameter names are given here. The installed
// SDK serves the whole process (the desktop's, which writes the log, until another is installed).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/EnumNames.h"

ENGINE_ENUM(AppAnalyticsDependencyStatus, int, Available = 0, UnavailableDisabled = 1, UnavailableInvalid = 2,
            UnavailableMissing = 3, UnavailablePermission = 4, UnavailableUpdating = 5, UnavailableUpdaterequired = 6,
            UnavailableOther = 7)

struct AppAnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, std::string> value;
};

class IAppAnalyticsSdk {
public:
    // The SDK's standard names.
    static constexpr const char* kEventLogin = "login";
    static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
    static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* kParameterValue = "value";
    static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    virtual ~IAppAnalyticsSdk() = default;

    // Answers once, on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(AppAnalyticsDependencyStatus)> answer) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetSessionTimeoutDuration(int minutes) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AppAnalyticsParameter> parameters) = 0;

    static IAppAnalyticsSdk& Installed();
    // Null restores the desktop's.
    static void Install(std::shared_ptr<IAppAnalyticsSdk> sdk);
};
