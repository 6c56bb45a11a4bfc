#pragma once
// One UI element under the pointer, with what orders it among the others.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<GraphicRaycaster> module;
    float distance = 0;
    int depth = 0;         // draw order within its canvas: higher is in front
    int sortingLayer = 0;  // layer value of its canvas
    int sortingOrder = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;
    bool isValid() const { return gameObject.get() != nullptr; }
};

}  // namespace engine
