/*
 * Offers each log call in two forms: the plain one reaches all registered services, the templated
 * one just the service registered under T. Registering does not initialise a service; that takes a
 * separate Initialize call with its type. The manager shares ownership, so a registered service
 * lives at least as long as its entry.
 */
#pragma once
// A fan-out of analytics calls to the services registered with it, by their type.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "services/kit/EventParam.h"

namespace Pellora::Analytics {

using AnalyticsArgs = std::map<std::string, EventParam::Value>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsArgs& args) = 0;
    virtual void LogIAPEvent(const std::string& eventName, const AnalyticsArgs& args, const std::string& product,
                             bool isRestored) = 0;
};

class IAnalyticsManager {
public:
    virtual ~IAnalyticsManager() = default;
    virtual void RegisterService(std::shared_ptr<IAnalyticsService> service) = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsArgs& args) = 0;
    virtual void LogIAPEvent(const std::string& eventName, const AnalyticsArgs& args, const std::string& product,
                             bool isRestored) = 0;
};

class AnalyticsManager : public IAnalyticsManager {
public:
    // Kept under the service's own type.
    void RegisterService(std::shared_ptr<IAnalyticsService> service) override;
    void LogEvent(const std::string& eventName, const AnalyticsArgs& args) override;
    void LogIAPEvent(const std::string& eventName, const AnalyticsArgs& args, const std::string& product,
                     bool isRestored) override;

    // Only the service registered under T, when there is one.
    template <typename T>
    void Initialize() {
        // The match is on the exact class: naming a base class or the interface as T finds
        // nothing. A missing service is skipped without a word.
        if (IAnalyticsService* s = Find(typeid(T))) s->Initialize();
    }
    template <typename T>
    void LogEvent(const std::string& eventName, const AnalyticsArgs& args) {
        // T appears in no parameter and cannot be deduced, so a call without it picks the virtual
        // fan-out above.
        if (IAnalyticsService* s = Find(typeid(T))) s->LogEvent(eventName, args);
    }
    template <typename T>
    void LogIAPEvent(const std::string& eventName, const AnalyticsArgs& args, const std::string& product,
                     bool isRestored) {
        if (IAnalyticsService* s = Find(typeid(T))) s->LogIAPEvent(eventName, args, product, isRestored);
    }

private:
    // The pointer is borrowed from the map and is null when the type is not registered.
    IAnalyticsService* Find(std::type_index type) const;
    std::map<std::type_index, std::shared_ptr<IAnalyticsService>> services_;
};

}  // namespace Pellora::Analytics
