#pragma once
// Finds the UI elements of one canvas tree under a screen point: graphics that take hits,
// inside every mask above them, not under a canvas group that lets presses through.
// Every canvas that draws on its own gets one when it awakes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class Canvas;
class PointerEventData;

class GraphicRaycaster : public Component {
public:
    Canvas* canvas() const;
    // The camera the canvas is seen through; null for overlays.
    Camera* eventCamera() const;
    // Appends the hits (unsorted; the event system orders them).
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
};

}  // namespace engine
