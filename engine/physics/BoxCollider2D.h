#pragma once
// A rectangle of `size` around `offset` in local space; the object's world transform (position,
// z rotation, scale, and those of its parents) places it in the world.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    std::optional<RayHit> IntersectRay(Vector2 origin, Vector2 direction, float maxDistance) const override;

protected:
    bool ContainsPoint(Vector2 worldPoint) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
