#pragma once
// The result of a 2D ray or point cast. Reads as false when nothing was hit; the collider
// reads as null once it is destroyed, so a hit may be kept across frames.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    // Pointing away from the surface that was hit; opposite to the ray when it started inside,
    // zero for a point cast.
    Vector2 normal;
    float distance = 0;

    explicit operator bool() const { return collider.get() != nullptr; }
};

}  // namespace engine
