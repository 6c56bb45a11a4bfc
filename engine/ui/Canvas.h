#pragma once
// The root of a UI tree. A root canvas sizes its RectTransform to the screen (overlay: one
// canvas unit is scaleFactor pixels, world position = screen pixels) or to the view of its
// camera at planeDistance; a world-space canvas keeps its own rectangle. Overlay canvases
// draw over every camera by sorting order; camera and world-space canvases draw through
// their camera among its renderers. A nested canvas draws with its parent's tree unless it
// overrides the sorting, in which case it draws (and is hit-tested) on its own.
//
// Every frame's Render phase runs the layout pass (UpdateCanvases): scalers and canvas sizes,
// then, when something the layout reads changed since the last pass, content-size fitters
// and layout groups, top down; then the colour fades of graphics.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawSurface.h"
#include "engine/ui/LayoutProperty.h"

namespace engine {

class RectTransform;
struct DrawContext;

ENGINE_ENUM(RenderMode, int, ScreenSpaceOverlay = 0, ScreenSpaceCamera, WorldSpace)

class Canvas : public Component, public DrawSurface {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode) { SetLayoutProperty(renderMode_, mode); }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) {
        worldCamera_ = camera;
        SceneChanges::MarkDrawing();
    }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { SetLayoutProperty(planeDistance_, d); }
    int sortingOrder() const override;
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        SceneChanges::MarkDrawing();
    }
    int sortingLayerID() const override;
    void SetSortingLayerID(int id) {
        sortingLayerID_ = id;
        SceneChanges::MarkDrawing();
    }
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) {
        if (overrideSorting_ == value) return;
        overrideSorting_ = value;
        SceneChanges::MarkStructure(transform());
    }
    // Canvas units to pixels (set by a CanvasScaler on a root canvas).
    float scaleFactor() const;
    void SetScaleFactor(float factor) { SetLayoutProperty(scaleFactor_, factor > 0 ? factor : 1.0f); }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { SetLayoutProperty(referencePixelsPerUnit_, ppu > 0 ? ppu : 100.0f); }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // Root canvases and nested ones that override sorting draw and take hits on their own.
    bool drawsSeparately() const;
    // How the tree is drawn: the root's mode, a camera canvas without camera counting as overlay.
    RenderMode drawMode() const;
    // The camera that draws (and hit-tests) the tree; null for overlays.
    Camera* drawCamera() const;

    // Draws the tree below this canvas (without the nested canvases that draw on their own).
    void Render(DrawContext& ctx) override;
    Transform* surfaceTransform() const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The layout pass over every enabled root canvas; fades advance only when asked
    // (once a frame, in the Render phase).
    static void UpdateCanvases(bool advanceFades);
    static void ForceUpdateCanvases() { UpdateCanvases(false); }
    // Enabled canvases of active objects, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();

private:
    // The scaler's factor first, then the rectangle sized to the screen or the camera's view.
    void FitRootToScreen();
    // What the fit reads, so that it is skipped while none of it changed.
    struct FitInputs {
        std::uint64_t layout = ~std::uint64_t{0};
        int screenWidth = 0, screenHeight = 0;
        const Camera* camera = nullptr;
        Rect cameraRect;
        float cameraSize = 0;
        std::uint64_t cameraVersion = 0, rootVersion = 0;
        bool operator==(const FitInputs&) const = default;
    };
    FitInputs CurrentFitInputs() const;
    void FitRootToScreenIfChanged();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    FitInputs fitted_;
};

}  // namespace engine
