/*
 * Lets callers load a configuration, set the two user ids and log events without depending on the
 * uploader behind it.
 */
#pragma once
// The service-kit analytics uploader's contract.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/kit/EventParam.h"

namespace Pellora::Analytics {

class IPelloraAnalyticsManager {
public:
    // Virtual, so that an implementation can be deleted through this interface.
    virtual ~IPelloraAnalyticsManager() = default;
    virtual void Initialize(const std::string& userId, const std::string& pUserId) = 0;
    virtual void LoadConfig(const std::string& configFileName, std::function<void()> loadedCallback) = 0;
    virtual void SetUserIds(const std::string& userId, const std::string& pUserId) = 0;
    // Passing nullopt means no parameter list, which differs from an empty one.
    virtual void LogEvent(const std::string& eventName, std::optional<std::vector<EventParam>> eventParams) = 0;
};

}  // namespace Pellora::Analytics
