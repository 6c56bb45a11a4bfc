/*
 * Answers pointer hit tests for one canvas in two stages. A recursive walk flattens the canvas
 * tree into targets_ and clips_, and Raycast then checks one world point against those lists. The
 * walk is repeated only when the structure counter has moved, so the raw pointers in both lists
 * stay valid only while each removal of a listed element moves that counter.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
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

// Works in the rectangle's own space, so rotation and scale are accounted for; points on an edge
// count as inside.
bool Contains(const RectTransform& rt, Vector3 world) {
    const Vector3 local = rt.InverseTransformPoint(world);
    const Rect r = rt.rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c ? c->drawCamera() : nullptr;
}

void GraphicRaycaster::ListTargets() {
    targets_.clear();
    clips_.clear();
    graphics_ = 0;
    std::vector<RectTransform*> masks;
    if (Canvas* c = canvas()) ListTargets(c->transform(), false, masks);
    // Stored even without a canvas, so an empty list also counts as current until the next change.
    listedAt_ = SceneChanges::structure();
}

void GraphicRaycaster::ListTargets(Transform* t, bool blocked, std::vector<RectTransform*>& masks) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroying()) return;
    const Canvas* own = canvas();
    if (auto* c = go->GetComponent<Canvas>(); c && c != own && c->isActiveAndEnabled() && c->drawsSeparately()) return;
    auto* rt = RectTransform::Of(t);
    // The mask stack is shared by the whole recursion, so its height is kept here and restored at
    // the end, or siblings would inherit these masks. It also shows whether this object has
    // already pushed its rectangle, which keeps an object with both mask kinds from being listed
    // twice.
    const std::size_t outerMasks = masks.size();
    for (const auto& comp : go->components()) {
        if (!comp->enabled() || comp->IsDestroying()) continue;
        if (auto* g = detail::ComponentCast<CanvasGroup>(comp.get()))
            blocked = g->ignoreParentGroups() ? !g->blocksRaycasts() : (blocked || !g->blocksRaycasts());
        // Outside a mask, nothing below it can be hit (nor its own graphic).
        if ((detail::ComponentCast<Mask>(comp.get()) || detail::ComponentCast<RectMask2D>(comp.get())) && rt &&
            (masks.size() == outerMasks || masks.back() != rt))
            masks.push_back(rt);
    }
    if (Graphic* g = go->GetComponent<Graphic>(); g && g->enabled() && rt) {
        // Counted before the hit filter: if the second of three graphics takes no hits, the others
        // still get depths 1 and 3.
        ++graphics_;
        if (!blocked && g->raycastTarget()) {
            // clips_.size() is read before the insert: with 5 entries and 2 masks, the run starts
            // at 5 and clips_ grows to 7.
            targets_.push_back({g, rt, graphics_, static_cast<std::uint32_t>(clips_.size()),
                                static_cast<std::uint32_t>(masks.size())});
            clips_.insert(clips_.end(), masks.begin(), masks.end());
        }
    }
    for (Transform* child : t->children()) ListTargets(child, blocked, masks);
    masks.resize(outerMasks);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled() || !c->drawsSeparately()) return;
    const Camera* cam = eventCamera();
    if (c->drawMode() != RenderMode::ScreenSpaceOverlay && !cam) return;
    if (cam && !cam->pixelRect().Contains(eventData.position)) return;
    // With a camera, the point is taken at the canvas's z; the same point serves all targets and
    // masks below.
    const Vector3 world =
        RectTransformUtility::ScreenPointToWorld(cam, eventData.position, cam ? c->transform()->position().z : 0);
    if (listedAt_ != SceneChanges::structure()) ListTargets();
    const int layer = SortingLayer::GetLayerValueFromID(c->sortingLayerID());
    for (const Target& target : targets_) {
        bool inside = Contains(*target.rect, world);
        for (std::uint32_t i = 0; inside && i < target.clipCount; ++i)
            inside = Contains(*clips_[target.firstClip + i], world);
        if (!inside || !target.graphic->IsRaycastLocationValid(eventData.position, cam)) continue;
        RaycastResult r;
        r.gameObject = target.graphic->gameObject();
        r.module = this;
        r.depth = target.depth;
        r.sortingLayer = layer;
        r.sortingOrder = c->sortingOrder();
        r.screenPosition = eventData.position;
        r.worldPosition = world;
        // Measured along the z axis alone, and 0 without a camera.
        r.distance = cam ? world.z - cam->transform()->position().z : 0;
        results.push_back(r);
    }
}

}  // namespace engine
