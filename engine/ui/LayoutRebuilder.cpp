/*
 * Walks a tree top down: settles each rectangle against its parent, runs the object's enabled
 * layout controllers, then descends, so children are laid out inside a parent that already has its
 * size. An inactive or dying object ends the walk for its whole subtree.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    if (root) Rebuild(root);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (rect) SceneChanges::MarkLayout();
}

void LayoutRebuilder::Rebuild(Transform* t) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroying()) return;
    if (auto* rt = RectTransform::Of(t)) rt->ForceUpdateRectTransforms();
    // Pass 0 runs the self controllers and pass 1 the others, so children are placed in a
    // rectangle that has already been fitted.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : go->components()) {
            if (!c->enabled() || c->IsDestroying()) continue;
            if (auto* lc = detail::ComponentCast<ILayoutController>(c.get());
                lc && lc->isSelfController() == (pass == 0))
                lc->SetLayout();
        }
    }
    // A copy, so the loop stays valid if a controller further down changes the child list.
    const std::vector<Transform*> children = t->children();
    for (Transform* child : children) Rebuild(child);
}

}  // namespace engine
