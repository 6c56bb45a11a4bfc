#pragma once
// An orthographic camera looking along +z. Its transform gives the position and the z
// rotation; orthographicSize is half the height of the view in world units. Cameras draw in
// order of depth (lower first) into their viewport rectangle.
//
// Points: world units; viewport (0, 0) bottom left to (1, 1) top right of the camera's rect;
// screen pixels from the bottom left of the screen. The z of a viewport or screen point is
// the distance in front of the camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"

namespace engine {

ENGINE_ENUM(CameraClearFlags, int, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4)

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) {
        orthographicSize_ = size;
        SceneChanges::MarkDrawing();
    }
    bool orthographic() const { return true; }
    float depth() const { return depth_; }
    void SetDepth(float depth) {
        depth_ = depth;
        SceneChanges::MarkDrawing();
    }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) {
        clearFlags_ = flags;
        SceneChanges::MarkDrawing();
    }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) {
        backgroundColor_ = color;
        SceneChanges::MarkDrawing();
    }
    // Normalised viewport rectangle on the screen.
    Rect rect() const { return rect_; }
    void SetRect(const Rect& rect) {
        rect_ = rect;
        SceneChanges::MarkDrawing();
    }
    // Bit i set: objects on layer i are drawn.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) {
        cullingMask_ = mask;
        SceneChanges::MarkDrawing();
    }
    bool Culls(int layer) const { return LayerMask::Includes(cullingMask_, layer); }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float d) {
        nearClipPlane_ = d;
        SceneChanges::MarkDrawing();
    }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float d) {
        farClipPlane_ = d;
        SceneChanges::MarkDrawing();
    }

    // The viewport in screen pixels.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    // From the near plane at the screen point, along the view direction.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // World units to framebuffer pixels (origin top left, y down).
    Affine2D worldToPixelMatrix() const;

    // The enabled camera tagged "MainCamera", else the first enabled one; null when none.
    static Camera* main();
    // Enabled cameras of active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    void OnEnable() override;
    void OnDisable() override;

private:
    // World to the camera's own frame (position and rotation only).
    Affine2D worldToCamera() const;

    float orthographicSize_ = 5.0f;
    float depth_ = 0;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 1};
    Rect rect_{0, 0, 1, 1};
    int cullingMask_ = -1;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
};

}  // namespace engine
