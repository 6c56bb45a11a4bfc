#include "engine/core/SceneChanges.h"

#include "engine/core/Transform.h"

namespace engine {

std::uint64_t SceneChanges::structure_ = 0;
std::uint64_t SceneChanges::layout_ = 0;

bool SceneChanges::TouchesUi(const Transform* t) {
    if (!t) return false;
    if (t->hasRect() || (t->parent() && t->parent()->hasRect())) return true;
    for (const Transform* child : t->children())
        if (child->hasRect()) return true;
    return false;
}

void SceneChanges::MarkStructure(const Transform* at) {
    if (!TouchesUi(at)) return;
    ++structure_;
    ++layout_;
}

}  // namespace engine
