#pragma once
// Screen points and UI rectangles. cam is the camera the rectangle is seen through, null for
// screen-space overlay canvases (whose world coordinates are screen pixels).
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    static Vector3 ScreenPointToWorld(const Camera* cam, Vector2 screen, float z);
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam,
                                                   Vector2& local);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* cam,
                                                   Vector3& world);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
    // Anchors spanning the parent, except from min to max along the axis (0 horizontal, 1 vertical);
    // anchors already there are left alone. Nothing for a null rect.
    static void SetAnchorsAlongAxis(RectTransform* rect, int axis, float min, float max);
};

}  // namespace engine
