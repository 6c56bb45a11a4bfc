/*
 * Walks from a transform up to its root, adds the scene's index and reverses the list, so that
 * paths compare from the scene downwards.
 */
#include "engine/core/HierarchyOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void HierarchyOrder::Of(const Transform* t, Path& out) {
    out.clear();
    if (!t) return;
    const Transform* node = t;
    for (; node->parent(); node = node->parent()) out.push_back(node->GetSiblingIndex());
    out.push_back(node->GetSiblingIndex());
    // Objects of no listed scene (the kept-objects scene) come last.
    const Scene* scene = node->gameObject() ? node->gameObject()->scene() : nullptr;
    const int sceneIndex = scene && Engine::IsRunning() ? Engine::Get().world().LoadedSceneIndex(scene) : -1;
    // 1 << 20 sorts after the listed scenes; it is also used while no engine is running.
    out.push_back(sceneIndex >= 0 ? sceneIndex : 1 << 20);
    std::reverse(out.begin(), out.end());
}

// A prefix sorts first: {0, 2} comes before {0, 2, 1}, which comes before {0, 3}. The empty path
// of a null transform precedes them all.
bool HierarchyOrder::Less(const Path& a, const Path& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace engine
