/*
 * Holds the three change counters; a structural change raises drawing in either case, but
 * structure and layout only when the transform, its parent or a child is a UI rectangle.
 */
#include "engine/core/SceneChanges.h"

#include "engine/core/Transform.h"

namespace engine {

std::uint64_t SceneChanges::structure_ = 0;
std::uint64_t SceneChanges::layout_ = 0;
std::uint64_t SceneChanges::drawing_ = 0;

bool SceneChanges::TouchesUi(const Transform* t) {
    if (!t) return false;
    return t->hasRect() || t->hasRectChild() || (t->parent() && t->parent()->hasRect());
}

void SceneChanges::MarkStructure(const Transform* at) {
    ++drawing_;
    if (!TouchesUi(at)) return;
    ++structure_;
    ++layout_;
}

}  // namespace engine
