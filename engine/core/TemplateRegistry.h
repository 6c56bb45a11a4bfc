#pragma once
// Template name to the builder of an object tree (the prefabs of the scene data). Pools,
// popups and catalogues instantiate by these names.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class TemplateRegistry {
public:
    // The builder makes the tree under parent (which may be null) and returns its root.
    using Builder = std::function<GameObject*(Transform* parent)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> names();

    // Builds a copy named after the template; Awake/OnEnable run after the whole tree is
    // built. Null (and an error logged) for an unknown name.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
};

}  // namespace engine
