#pragma once
// Null-checked look-ups of a descendant by path.
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Olmo::Extension {

class FindExtension {
public:
    // Whether the target is missing; a missing one logs "Transform not found." when asked.
    static bool IsNull(engine::Transform* target, bool log);
    static bool IsNull(engine::GameObject* target, bool log);
    static engine::Transform* FindTransform(engine::Transform* target, const std::string& path);
    static engine::GameObject* FindGameObject(engine::Transform* target, const std::string& path);
};

}  // namespace Olmo::Extension
