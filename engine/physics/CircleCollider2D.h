#pragma once
// A circle of `radius` around `offset` in local space. Like the engine the game was designed
// for, the radius is scaled by the larger of the object's world x and y scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    Vector2 worldCenter() const;
    float worldRadius() const;

    std::optional<RayHit> IntersectRay(Vector2 origin, Vector2 direction, float maxDistance) const override;

protected:
    bool ContainsPoint(Vector2 worldPoint) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
