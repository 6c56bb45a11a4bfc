/*
 * Gives a transform a path of numbers, scene first and then sibling indexes from the root down, so
 * that comparing paths sorts objects in hierarchy order. A parent's path is a prefix of its
 * child's and sorts before it.
 */
#include "engine/HierarchyOrder.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void HierarchyOrder::Of(const Transform* t, Path& out) {
    out.clear();
    if (!t) return;
    const Transform* node = t;
    for (; node->parent(); node = node->parent()) out.push_back(node->GetSiblingIndex());
    out.push_back(node->GetSiblingIndex());
    int sceneIndex = 1 << 20;  // objects of no listed scene (the kept-objects scene) come last
    if (Engine::IsRunning() && node->gameObject() && node->gameObject()->scene()) {
        const auto scenes = Engine::Get().world().loadedScenes();
        auto it = std::find(scenes.begin(), scenes.end(), node->gameObject()->scene());
        if (it != scenes.end()) sceneIndex = static_cast<int>(it - scenes.begin());
    }
    out.push_back(sceneIndex);
    // Collected from the object upwards, so child 2 of root 1 in scene 0 turns from 2, 1, 0 into
    // 0, 1, 2.
    std::reverse(out.begin(), out.end());
}

bool HierarchyOrder::Less(const Path& a, const Path& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace engine
