#pragma once
// One declared service of the kit's registry: the type built, the type it is registered under,
// how it is built (its constructor arguments are held by the factory) and whether it waits for
// its first request.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "frame/kit/IService.h"

namespace Pellora {

struct ManagerCreationInfo {
    std::optional<std::type_index> From;
    std::optional<std::type_index> To;
    // Readable names of From and To, for the log.
    std::string FromName;
    std::string ToName;
    // Builds From with the declared arguments.
    std::function<std::shared_ptr<IService>()> Parameters;
    bool Lazy = false;

    ManagerCreationInfo& SetLazy(bool lazy) {
        Lazy = lazy;
        return *this;
    }
};

// The readable name of a type ("Pellora::CoroutineManager").
std::string TypeName(const std::type_index& type);

}  // namespace Pellora
