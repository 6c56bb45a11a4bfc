/*
 * Keeps one service per concrete type and passes each event to all of them, in the map's type
 * order, not the order of registration.
 */
#include "services/kit/AnalyticsManager.h"

namespace Pellora::Analytics {

void AnalyticsManager::RegisterService(std::shared_ptr<IAnalyticsService> service) {
    if (!service) return;
    // typeid on the object gives its dynamic type, not the interface, so a second service of the
    // same class replaces the first.
    IAnalyticsService& object = *service;
    services_[std::type_index(typeid(object))] = std::move(service);
}

void AnalyticsManager::LogEvent(const std::string& eventName, const AnalyticsArgs& args) {
    for (const auto& [type, service] : services_) service->LogEvent(eventName, args);
}

void AnalyticsManager::LogIAPEvent(const std::string& eventName, const AnalyticsArgs& args, const std::string& product,
                                   bool isRestored) {
    for (const auto& [type, service] : services_) service->LogIAPEvent(eventName, args, product, isRestored);
}

IAnalyticsService* AnalyticsManager::Find(std::type_index type) const {
    const auto found = services_.find(type);
    return found == services_.end() ? nullptr : found->second.get();
}

}  // namespace Pellora::Analytics
