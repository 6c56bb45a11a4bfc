#pragma once
// Ray and point casts against the 2D colliders, filtered by layer mask.
//
// Order of several hits: nearest first; at equal distance (always so for a point cast or a ray
// of zero length or direction) the topmost first, that is the smallest world z, then the most
// recently created collider.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int AllLayers = -1;

    // A ray with a zero direction or distance tests the colliders under the origin.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(), int layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = AllLayers);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
};

}  // namespace engine
