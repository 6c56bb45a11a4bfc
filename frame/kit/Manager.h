#pragma once
// The kit's service registry: services by the type they are registered under, and the declared
// services that are built on their first request.
#include <map>
#include <memory>
#include <typeindex>

#include "frame/kit/ManagerCreationInfo.h"

namespace Pellora {

class Manager {
public:
    // The registry, or null before the first CreateInstance().
    static Manager* Instance();
    // A new empty registry in Instance().
    static void CreateInstance();

    // The service registered under T; a pending one is built now. Null when there is none.
    template <typename T>
    std::shared_ptr<T> Get() {
        return std::dynamic_pointer_cast<T>(Get(std::type_index(typeid(T))));
    }
    template <typename T>
    bool Has() const {
        return Has(std::type_index(typeid(T)));
    }

    std::shared_ptr<IService> Get(std::type_index type);
    bool Has(std::type_index type) const;
    // Ignored when the type is registered; a null instance is logged as an error.
    void AddInstance(std::type_index type, std::shared_ptr<IService> instance);
    // Builds and registers the declared service, or keeps a lazy one pending. Ignored when the
    // declaration is incomplete or its type is registered or pending already.
    void CreateInstance(const ManagerCreationInfo* info);
    void RemoveInstance(std::type_index type);

private:
    std::map<std::type_index, std::shared_ptr<IService>> managerTable;
    std::map<std::type_index, ManagerCreationInfo> lazyManagerTable;
};

}  // namespace Pellora
