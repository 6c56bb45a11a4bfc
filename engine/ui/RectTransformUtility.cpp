/*
 * Converts points between the screen and a rectangle's own space, going through world space. The
 * local conversion and the hit test build on the world one, so a null rectangle makes them return
 * false and leaves the output unwritten. A null camera means screen and world coordinates are the
 * same.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector3 RectTransformUtility::ScreenPointToWorld(const Camera* cam, Vector2 screen, float z) {
    if (!cam) return {screen.x, screen.y, z};
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The camera supplies x and y; the depth is replaced by the caller's, which for rectangles is
    // their own z.
    w.z = z;
    return w;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* cam, Vector3& world) {
    if (!rect) return false;
    world = ScreenPointToWorld(cam, screen, rect->position().z);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* cam, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, cam, world)) return false;
    // Going into local space undoes the rectangle's rotation and scale, so the hit test can
    // compare against plain, unrotated bounds.
    const Vector3 l = rect->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, cam, local)) return false;
    const Rect r = rect->rect();
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // hits both.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    if (!cam) return {world.x, world.y};
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

void RectTransformUtility::SetAnchorsAlongAxis(RectTransform* rect, int axis, float min, float max) {
    if (!rect) return;
    // Starts from a full span, then narrows one axis: axis 0 with 0.2 and 0.6 gives (0.2, 0) to
    // (0.6, 1). Earlier anchors on the other axis are replaced by 0 and 1.
    Vector2 lo = Vector2::zero(), hi = Vector2::one();
    (axis == 0 ? lo.x : lo.y) = min;
    (axis == 0 ? hi.x : hi.y) = max;
    // SetAnchors passes the change on to the children even for equal values, so the comparison
    // saves that work.
    if (rect->anchorMin() != lo || rect->anchorMax() != hi) rect->SetAnchors(lo, hi);
}

}  // namespace engine
