/*
 * Look-ups that return null for a null target instead of calling through it; FindGameObject builds
 * on FindTransform, and both IsNull overloads share one helper.
 */
#include "ui/FindExtension.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Olmo::Extension {
namespace {
// Passes the test result through, so a caller can log and branch in a single condition.
bool Missing(bool missing, bool log) {
    if (missing && log) engine::Debug::LogError("Transform not found.");
    return missing;
}
}  // namespace

bool FindExtension::IsNull(engine::Transform* target, bool log) {
    return Missing(target == nullptr, log);
}

bool FindExtension::IsNull(engine::GameObject* target, bool log) {
    return Missing(target == nullptr, log);
}

engine::Transform* FindExtension::FindTransform(engine::Transform* target, const std::string& path) {
    return target ? target->Find(path) : nullptr;
}

engine::GameObject* FindExtension::FindGameObject(engine::Transform* target, const std::string& path) {
    engine::Transform* found = FindTransform(target, path);
    return found ? found->gameObject() : nullptr;
}

}  // namespace Olmo::Extension
