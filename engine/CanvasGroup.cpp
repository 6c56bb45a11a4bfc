/*
 * Decides whether an object may be interacted with or hit by raycasts, from the groups on it and
 * its ancestors.
 */
#include "engine/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {
namespace {
// The nearest groups are asked first. One refusal gives false; an allowing group that ignores its
// parents ends the walk with true, as does running out of parents.
template <typename F>
bool AllGroups(const GameObject* object, F allows) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (!g || !g->enabled() || g->IsDestroying()) continue;
            if (!allows(*g)) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    return AllGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

}  // namespace engine
