/*
 * Fits root canvases to the screen or a camera, runs the layout pass and draws UI trees. Enabled
 * canvases stand in one shared list, from which the surface provider given to the render system
 * picks those to draw for a camera or as overlays. Fitting comes before layout, because the layout
 * works inside the fitted root rectangle. Render walks the tree from parent to child, handing down
 * alpha, clip and stencil depth.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Lists the canvases that draw on their own to the render system, and runs the layout pass.
class CanvasSurfaces final : public DrawSurfaceProvider {
public:
    void LayOut() override { Canvas::UpdateCanvases(true); }
    // The number stored with a canvas is its depth from the camera: the plane distance, or for
    // world space the difference in z, so a canvas at z 5 seen from z -10 gets 15. A world-space
    // canvas is offered to any camera that takes its layer, not just to its drawCamera.
    void CollectForCamera(const Camera& camera, std::vector<Placed>& out) override {
        for (Canvas* c : Canvas::enabledCanvases()) {
            if (!c->drawsSeparately() || !camera.Culls(c->gameObject()->layer())) continue;
            if (c->drawMode() == RenderMode::ScreenSpaceCamera && c->drawCamera() == &camera)
                out.push_back({c, c->planeDistance()});
            else if (c->drawMode() == RenderMode::WorldSpace)
                out.push_back({c, c->transform()->position().z - camera.transform()->position().z});
        }
    }
    void CollectOverlays(std::vector<DrawSurface*>& out) override {
        for (Canvas* c : Canvas::enabledCanvases())
            if (c->drawsSeparately() && c->drawMode() == RenderMode::ScreenSpaceOverlay) out.push_back(c);
    }
};

CanvasSurfaces& Surfaces() {
    static CanvasSurfaces surfaces;
    return surfaces;
}

// Holds plain pointers in the order of enabling; OnDisable and the destructor must both take a
// canvas out, or the loops over it would reach a dead one.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The components of one UI node that drawing cares about.
struct NodeParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    bool rectMask = false;
};

// Disabled components and those being destroyed count as absent. With several of a kind, the first
// graphic and the first group are used, but the last mask and the last canvas.
NodeParts PartsOf(const GameObject* go) {
    NodeParts parts;
    for (const auto& c : go->components()) {
        Component* comp = c.get();
        if (!comp->enabled() || comp->IsDestroying()) continue;
        if (auto* g = detail::ComponentCast<Graphic>(comp)) {
            if (!parts.graphic) parts.graphic = g;
        } else if (auto* cg = detail::ComponentCast<CanvasGroup>(comp)) {
            if (!parts.group) parts.group = cg;
        } else if (auto* m = detail::ComponentCast<Mask>(comp)) {
            parts.mask = m;
        } else if (detail::ComponentCast<RectMask2D>(comp)) {
            parts.rectMask = true;
        } else if (auto* cv = detail::ComponentCast<Canvas>(comp)) {
            parts.canvas = cv;
        }
    }
    return parts;
}

// The upright pixel box around the four corners, so a rotated rectangle gives a box larger than
// itself.
PixelRect PixelBounds(const RectTransform& rt, const Affine2D& worldToPixel) {
    Vector3 corners[4];
    rt.GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        const Vector3 p = worldToPixel.Apply(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Clamped before the conversion, since a float beyond the range of int has no defined result;
    // 1e8 still fits.
    auto clampInt = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp(v, -1e8f, 1e8f))); };
    return {clampInt(x0), clampInt(y0), clampInt(x1), clampInt(y1)};
}

// The copies of the children lists of the nodes being drawn, one per depth, kept between frames
// (a deque, so that going deeper leaves the lists above in place).
std::deque<std::vector<Transform*>>& ChildLists() {
    thread_local std::deque<std::vector<Transform*>> lists;
    return lists;
}

// Draws the node, then its children in order, so later siblings and deeper nodes come out on top.
// Testing activeSelf is enough inside the tree, because an inactive node ends the walk for
// everything below it.
void DrawNode(Transform* t, const Canvas* owner, float alpha, DrawContext& ctx, std::size_t depth) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroying()) return;
    const NodeParts parts = PartsOf(go);
    // The owner itself draws separately too; without the comparison with it the walk would stop at
    // its first node.
    if (parts.canvas && parts.canvas != owner && parts.canvas->drawsSeparately()) return;
    // A group at 0.5 inside another at 0.5 gives 0.25; if the inner one ignores its parents it
    // gives 0.5.
    if (parts.group) alpha = parts.group->ignoreParentGroups() ? parts.group->alpha() : alpha * parts.group->alpha();

    Graphic* maskGraphic = parts.mask ? parts.mask->graphic() : nullptr;
    DrawState base = ctx.plainState();
    // The mask's graphic is rendered even at alpha 0, unlike a plain one: the stencil must be
    // raised for the children, and a group below that ignores its parents may still be visible.
    if (maskGraphic) {
        base.stencil = StencilMode::Increment;
        base.colorWrite = parts.mask->showMaskGraphic();
        ctx.target->SetOwner(maskGraphic);
        maskGraphic->Render(ctx, alpha, base);
        ctx.stencilRef = static_cast<std::uint8_t>(ctx.stencilRef + 1);
    } else if (parts.graphic && alpha > 0) {
        ctx.target->SetOwner(parts.graphic);
        parts.graphic->Render(ctx, alpha, base);
    }

    // The clip is narrowed only after the node's own graphic is drawn, so a rect mask cuts its
    // children and not itself. Intersecting keeps nested masks inside the outer ones, and an empty
    // result skips the whole subtree.
    const PixelRect savedClip = ctx.target->clip();
    if (parts.rectMask) {
        if (auto* rt = RectTransform::Of(t))
            ctx.target->SetClip(savedClip.Intersect(PixelBounds(*rt, ctx.worldToPixel)));
    }
    if (!ctx.target->clip().empty()) {
        // Children may be re-ordered by what they do; walk a copy.
        std::deque<std::vector<Transform*>>& lists = ChildLists();
        if (lists.size() <= depth) lists.resize(depth + 1);
        std::vector<Transform*>& children = lists[depth];
        children.assign(t->children().begin(), t->children().end());
        for (Transform* child : children) DrawNode(child, owner, alpha, ctx, depth + 1);
    }
    // Must come before the closing mask render: with the narrower clip still set, the stencil
    // would stay raised on the pixels outside it.
    ctx.target->SetClip(savedClip);

    // Renders the mask graphic again, without colour, to undo its stencil step for the siblings
    // that follow. With two nested masks stencilRef goes 0, 1, 2 on the way down and 1, 0 on the
    // way back.
    if (maskGraphic) {
        ctx.stencilRef = static_cast<std::uint8_t>(ctx.stencilRef - 1);
        base.stencil = StencilMode::Decrement;
        base.stencilRef = ctx.stencilRef;
        base.colorWrite = false;
        ctx.target->SetOwner(maskGraphic);
        maskGraphic->Render(ctx, alpha, base);
    }
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() {
    std::erase(Enabled(), this);
}

RenderMode Canvas::renderMode() const {
    return renderMode_;
}

int Canvas::sortingOrder() const {
    return sortingOrder_;
}
int Canvas::sortingLayerID() const {
    return sortingLayerID_;
}
std::string Canvas::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Canvas::SetSortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::IDForSetting(name);
    SceneChanges::MarkDrawing();
}

// A nested canvas answers with the root's factor, whatever its own field holds. The recursion ends
// after one step, as the root finds no canvas above itself.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root && root != this ? root->scaleFactor() : scaleFactor_;
}

// Canvases above that are disabled or inactive do not count, so disabling a parent canvas can turn
// a nested one into a root.
bool Canvas::isRootCanvas() const {
    for (const Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

// Keeps climbing past the nearest canvas to the topmost enabled one. It is never null, since the
// search starts with this canvas.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return const_cast<Canvas*>(root);
}

RectTransform* Canvas::rectTransform() const {
    return RectTransform::Of(transform());
}

bool Canvas::drawsSeparately() const {
    return overrideSorting_ || isRootCanvas();
}

RenderMode Canvas::drawMode() const {
    const Canvas* root = rootCanvas();
    const RenderMode mode = root->renderMode_;
    if (mode == RenderMode::ScreenSpaceCamera && !root->worldCamera_) return RenderMode::ScreenSpaceOverlay;
    return mode;
}

Camera* Canvas::drawCamera() const {
    const Canvas* root = rootCanvas();
    switch (drawMode()) {
        case RenderMode::ScreenSpaceCamera:
            // Not null here: drawMode has already turned a camera canvas without a camera into an
            // overlay.
            return root->worldCamera_.get();
        case RenderMode::WorldSpace:
            return root->worldCamera_ ? root->worldCamera_.get() : Camera::main();
        default:
            return nullptr;
    }
}

void Canvas::Awake() {
    if (!GetComponent<GraphicRaycaster>()) gameObject()->AddComponent<GraphicRaycaster>();
}

Transform* Canvas::surfaceTransform() const {
    return transform();
}

// The search keeps a canvas from being listed, and so drawn, twice. A root is fitted at once, so
// that its rectangle has its size before the next layout pass.
void Canvas::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
    RenderSystem::Get().SetSurfaceProvider(&Surfaces());
    if (isRootCanvas()) FitRootToScreen();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return Enabled();
}

void Canvas::FitRootToScreen() {
    // The scaler goes first because the size below is divided by the factor it sets.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) scaler->Handle();
    RectTransform* rt = rectTransform();
    if (!rt || renderMode_ == RenderMode::WorldSpace) return;
    const float s = scaleFactor_;
    Camera* cam = drawCamera();
    const float w = cam ? cam->pixelRect().width : float(Screen::width());
    const float h = cam ? cam->pixelRect().height : float(Screen::height());
    // With both anchors on one point, sizeDelta is the full size. On an overlay of 1440 by 2560
    // pixels at factor 2, the rectangle becomes 720 by 1280 units, scaled by 2 and centred at
    // (720, 1280).
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / s, h / s});
    if (cam) {
        // World units per pixel: an orthographic size of 5 over 1000 pixels gives 0.01. At factor
        // 2 the canvas is 500 units high with scale 0.02, so it spans 10 world units, the full
        // height of the view.
        const float unitsPerPixel = h > 0 ? 2.0f * cam->orthographicSize() / h : 1.0f;
        const Vector3 cp = cam->transform()->position();
        rt->SetLocalScale({unitsPerPixel * s, unitsPerPixel * s, 1});
        rt->SetRotationZ(cam->transform()->rotationZ());
        rt->SetPosition({cp.x, cp.y, cp.z + planeDistance_});
    } else {
        rt->SetLocalScale({s, s, 1});
        rt->SetRotationZ(0);
        rt->SetPosition({w / 2, h / 2, 0});
    }
}

Canvas::FitInputs Canvas::CurrentFitInputs() const {
    FitInputs in;
    in.layout = SceneChanges::layout();
    in.screenWidth = Screen::width();
    in.screenHeight = Screen::height();
    if (const Camera* cam = drawCamera()) {
        in.camera = cam;
        in.cameraRect = cam->pixelRect();
        in.cameraSize = cam->orthographicSize();
        in.cameraVersion = cam->transform()->version();
    }
    in.rootVersion = transform()->version();
    return in;
}

// The fit gives what is there already while the screen, the camera, the canvas's settings and
// its rectangle stay as they were at the last fit.
void Canvas::FitRootToScreenIfChanged() {
    if (CurrentFitInputs() == fitted_) return;
    FitRootToScreen();
    // Read again after the fit, since the fit itself can move the versions compared; the values
    // from before it would look changed at the next pass.
    fitted_ = CurrentFitInputs();
}

void Canvas::Render(DrawContext& ctx) {
    if (!ctx.target) return;
    ctx.stencilRef = 0;
    DrawNode(transform(), this, 1.0f, ctx, 0);
}

void Canvas::UpdateCanvases(bool advanceFades) {
    static std::uint64_t laidOut = ~std::uint64_t{0};
    // A copy, because fitting and laying out can enable or disable canvases and so alter the
    // shared list during the loops.
    const std::vector<Canvas*> canvases = Enabled();
    for (Canvas* c : canvases)
        if (c->isRootCanvas()) c->FitRootToScreenIfChanged();
    // Laying out what did not change gives what is there already; a pass that changed
    // something runs again next frame, until it settles.
    if (SceneChanges::layout() != laidOut) {
        // Stored before the rebuild, so that changes made by it still count. If 7 is stored and
        // the rebuild moves the count to 9, the next call lays out again; once a pass leaves the
        // count alone, later calls skip it.
        laidOut = SceneChanges::layout();
        for (Canvas* c : canvases)
            if (c->isRootCanvas()) LayoutRebuilder::Rebuild(c->transform());
    }
    if (advanceFades) Graphic::AdvanceFades();
}

}  // namespace engine
