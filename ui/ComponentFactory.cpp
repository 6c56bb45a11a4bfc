/*
 * Holds the parts of the factory that need no template: readable type names and searches for
 * objects by name alone.
 */
#include "ui/ComponentFactory.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Olmo::Lib::Pattern {

std::string ComponentFactory::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the release through free. If it fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Cutting after the last "::" turns "engine::Button" into "Button".
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Depth first: a child's whole subtree is searched before its next sibling. The parent itself is
// not compared.
engine::Transform* ComponentFactory::FindDescendantByName(engine::Transform* parent, const std::string& childName) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == childName) return child;
        if (engine::Transform* deeper = FindDescendantByName(child, childName)) return deeper;
    }
    return nullptr;
}

engine::GameObject* ComponentFactory::FindDescendantGameObjectByName(engine::Transform* parent,
                                                                     const std::string& childName) {
    engine::Transform* found = FindDescendantByName(parent, childName);
    return found ? found->gameObject() : nullptr;
}

}  // namespace Olmo::Lib::Pattern
