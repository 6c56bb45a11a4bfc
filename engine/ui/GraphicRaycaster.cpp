#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

struct Walk {
    const Canvas* owner;
    const Camera* camera;
    Vector2 screen;
    Vector3 world;
    int depth = 0;
    GraphicRaycaster* module;
    std::vector<RaycastResult>* results;
};

bool Contains(const RectTransform& rt, Vector3 world) {
    const Vector3 local = rt.InverseTransformPoint(world);
    const Rect r = rt.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void Visit(Transform* t, bool blocked, Walk& w) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroying()) return;
    if (auto* c = go->GetComponent<Canvas>(); c && c != w.owner && c->isActiveAndEnabled() && c->drawsSeparately())
        return;
    auto* rt = RectTransform::Of(t);
    for (const auto& comp : go->components()) {
        if (!comp->enabled() || comp->IsDestroying()) continue;
        if (auto* g = detail::ComponentCast<CanvasGroup>(comp.get()))
            blocked = g->ignoreParentGroups() ? !g->blocksRaycasts() : (blocked || !g->blocksRaycasts());
        // Outside a mask, nothing below it can be hit.
        if ((detail::ComponentCast<Mask>(comp.get()) || detail::ComponentCast<RectMask2D>(comp.get())) && rt &&
            !Contains(*rt, w.world))
            return;
    }
    if (Graphic* g = go->GetComponent<Graphic>(); g && g->enabled() && rt) {
        ++w.depth;
        if (!blocked && g->raycastTarget() && Contains(*rt, w.world) && g->IsRaycastLocationValid(w.screen, w.camera)) {
            RaycastResult r;
            r.gameObject = go;
            r.module = w.module;
            r.depth = w.depth;
            r.sortingLayer = SortingLayer::GetLayerValueFromID(w.owner->sortingLayerID());
            r.sortingOrder = w.owner->sortingOrder();
            r.screenPosition = w.screen;
            r.worldPosition = w.world;
            r.distance = w.camera ? w.world.z - w.camera->transform()->position().z : 0;
            w.results->push_back(r);
        }
    }
    const std::vector<Transform*> children = t->children();
    for (Transform* child : children) Visit(child, blocked, w);
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c ? c->drawCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled() || !c->drawsSeparately()) return;
    const Camera* cam = eventCamera();
    if (c->drawMode() != RenderMode::ScreenSpaceOverlay && !cam) return;
    if (cam && !cam->pixelRect().Contains(eventData.position)) return;
    const Vector3 world =
        RectTransformUtility::ScreenPointToWorld(cam, eventData.position, cam ? c->transform()->position().z : 0);
    Walk w{c, cam, eventData.position, world, 0, this, &results};
    Visit(c->transform(), false, w);
}

}  // namespace engine
