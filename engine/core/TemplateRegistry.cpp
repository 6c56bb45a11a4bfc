/*
 * Keeps named builder functions and runs one on demand to make an object tree. Instantiate wraps
 * the builder in a construction scope and names the root after the template; the scope is closed
 * even when the builder returns null.
 */
#include "engine/core/TemplateRegistry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Looked up by hash: a board build instantiates by name many times over hundreds of templates.
std::unordered_map<std::string, TemplateRegistry::Builder>& Builders() {
    static std::unordered_map<std::string, TemplateRegistry::Builder> builders;
    return builders;
}
}  // namespace

void TemplateRegistry::Register(const std::string& name, Builder builder) {
    // The last registration of a name wins.
    Builders()[name] = std::move(builder);
}

bool TemplateRegistry::IsRegistered(const std::string& name) {
    return Builders().contains(name);
}

std::vector<std::string> TemplateRegistry::names() {
    std::vector<std::string> out;
    for (const auto& [name, builder] : Builders()) out.push_back(name);
    // Hash order is unspecified; sorting gives callers a stable list.
    std::sort(out.begin(), out.end());
    return out;
}

GameObject* TemplateRegistry::Instantiate(const std::string& name, Transform* parent) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Debug::LogError("Template '" + name + "' is not registered.");
        return nullptr;
    }
    World& world = Engine::Get().world();
    world.BeginConstruction();
    GameObject* root = it->second(parent);
    // Overrides whatever name the builder gave the root.
    if (root) root->SetName(name);
    world.EndConstruction();
    return root;
}

}  // namespace engine
