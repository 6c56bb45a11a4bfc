/*
 * Decides whether the groups above an object let it be used, and keeps a version by which callers
 * can tell that an earlier answer may be out of date.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"

namespace engine {

std::uint64_t CanvasGroup::settingsVersion_ = 0;

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ != value) ++settingsVersion_;
    interactable_ = value;
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ != value) ++settingsVersion_;
    ignoreParentGroups_ = value;
    SceneChanges::MarkStructure(transform());
}

std::uint64_t CanvasGroup::interactionVersion() {
    return SceneChanges::structure() + settingsVersion_;
}

// The nearest groups are asked first, and interactable is tested before ignoreParentGroups, so a
// disabled group refuses even when it ignores its parents. Null gives true.
bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            const auto* g = detail::ComponentCast<CanvasGroup>(c.get());
            if (!g || !g->enabled() || g->IsDestroying()) continue;
            if (!g->interactable()) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

}  // namespace engine
