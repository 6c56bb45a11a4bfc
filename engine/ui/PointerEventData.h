#pragma once
// The state of the pointer that the event system hands to every handler it calls.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class GameObject;

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = -1;
    Vector2 position;       // screen pixels, origin bottom left
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;     // the element the pointer is over
    Ref<GameObject> pointerPress;     // the element that took the press
    Ref<GameObject> rawPointerPress;  // the element under the pointer at the press
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  // the element being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    // A handler marks the event as handled.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }

    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

private:
    bool used_ = false;
};

}  // namespace engine
