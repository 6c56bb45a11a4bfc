#pragma once
// Finds the UI elements of one canvas tree under a screen point: graphics that take hits,
// inside every mask above them, not under a canvas group that lets presses through.
// Every canvas that draws on its own gets one when it awakes.
//
// The elements that can be hit (graphics that take hits, not under a group that lets presses
// through) are listed, in drawing order, with the masks above them, and listed again only after
// the shape of a UI tree changed (SceneChanges::structure, which their settings move too); a
// hit test looks at those alone.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class PointerEventData;
class RectTransform;
class Transform;

class GraphicRaycaster : public Component {
public:
    Canvas* canvas() const;
    // The camera the canvas is seen through; null for overlays.
    Camera* eventCamera() const;
    // Appends the hits (unsorted; the event system orders them).
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);

private:
    struct Target {
        Graphic* graphic;
        RectTransform* rect;
        int depth;  // its place among the canvas's graphics
        // Its masks: clips_[firstClip, firstClip + clipCount).
        std::uint32_t firstClip, clipCount;
    };
    void ListTargets();
    void ListTargets(Transform* t, bool blocked, std::vector<RectTransform*>& masks);

    std::vector<Target> targets_;
    std::vector<RectTransform*> clips_;
    int graphics_ = 0;
    std::uint64_t listedAt_ = ~std::uint64_t{0};
};

}  // namespace engine
