#pragma once
// A tree drawn as one item of the frame, sorted among a camera's renderers by its layer, order
// and distance, or over every camera: the UI's canvases. The render system knows them only
// through this and the provider that lists them.
#include <vector>

namespace engine {

class Camera;
class Transform;
struct DrawContext;

class DrawSurface {
public:
    virtual ~DrawSurface() = default;
    // Its place in the hierarchy (for ties) and its depth.
    virtual Transform* surfaceTransform() const = 0;
    virtual int sortingLayerID() const = 0;
    virtual int sortingOrder() const = 0;
    virtual void Render(DrawContext& ctx) = 0;
};

class DrawSurfaceProvider {
public:
    struct Placed {
        DrawSurface* surface;
        // From the camera along its view; farther ones draw first.
        float distance;
    };
    virtual ~DrawSurfaceProvider() = default;
    // Runs in every Render phase, before anything is drawn (the layout pass).
    virtual void LayOut() = 0;
    // The surfaces drawn by this camera among its renderers.
    virtual void CollectForCamera(const Camera& camera, std::vector<Placed>& out) = 0;
    // The surfaces drawn over every camera, in no particular order.
    virtual void CollectOverlays(std::vector<DrawSurface*>& out) = 0;
};

}  // namespace engine
