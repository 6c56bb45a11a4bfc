/*
 * Keeps one registry object with two tables: built services by type, and declarations still
 * waiting for a first request. A declaration goes into one table or the other depending on its
 * lazy flag, and Get moves a waiting one across by running its factory. Both routes build through
 * Build, and a failed build adds nothing to the table of built services.
 */
#include "frame/kit/Manager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>

#include "frame/kit/Log.h"

namespace Pellora {
namespace {

// The static inside the function is constructed on first use, so callers do not depend on the
// initialization order of other globals.
std::unique_ptr<Manager>& Registry() {
    static std::unique_ptr<Manager> registry;
    return registry;
}

// Builds the declared service; null (with the error logged) when its construction fails.
std::shared_ptr<IService> Build(const ManagerCreationInfo& info) {
    std::shared_ptr<IService> service;
    try {
        if (info.Parameters) service = info.Parameters();
    } catch (const std::exception&) {
        service = nullptr;
    }
    if (!service) Log::Error("Failed to create a {0} instance.", {info.ToName});
    return service;
}

}  // namespace

std::string TypeName(const std::type_index& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer that must be released with free; on failure it
    // returns null, which free accepts, and the raw name is used.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

Manager* Manager::Instance() {
    return Registry().get();
}

void Manager::CreateInstance() {
    // Assigning destroys a previous registry, so pointers taken earlier from Instance() end here.
    Registry() = std::make_unique<Manager>();
}

std::shared_ptr<IService> Manager::Get(std::type_index type) {
    if (const auto found = managerTable.find(type); found != managerTable.end()) return found->second;
    const auto pending = lazyManagerTable.find(type);
    if (pending == lazyManagerTable.end()) return nullptr;
    const ManagerCreationInfo info = pending->second;
    // The declaration is copied before the erase because erasing destroys the entry. Erasing
    // before the build means a factory that asks for its own type gets null instead of recursing,
    // and a failed build is not tried again.
    lazyManagerTable.erase(pending);
    std::shared_ptr<IService> service = Build(info);
    if (service) managerTable[type] = service;
    return service;
}

bool Manager::Has(std::type_index type) const {
    // A pending service counts as absent, which lets callers test for it without causing a build.
    return managerTable.contains(type);
}

void Manager::AddInstance(std::type_index type, std::shared_ptr<IService> instance) {
    if (managerTable.contains(type)) return;
    if (!instance) {
        Log::Error("{0} instance is null", {TypeName(type)});
        return;
    }
    managerTable[type] = std::move(instance);
}

void Manager::CreateInstance(const ManagerCreationInfo* info) {
    if (!info || !info->From || !info->To) return;
    const std::type_index to = *info->To;
    if (managerTable.contains(to) || lazyManagerTable.contains(to)) return;
    if (info->Lazy) {
        // The table stores its own copy, so the caller's declaration need not outlive the call.
        lazyManagerTable.emplace(to, *info);
        return;
    }
    if (std::shared_ptr<IService> service = Build(*info)) managerTable[to] = std::move(service);
}

void Manager::RemoveInstance(std::type_index type) {
    managerTable.erase(type);
    lazyManagerTable.erase(type);
}

}  // namespace Pellora
