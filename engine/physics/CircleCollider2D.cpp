/*
 * Tests points and rays against a circle in world space; both tests derive centre and radius from
 * the transform at every call, so a moved object needs no update here.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Vector2 CircleCollider2D::worldCenter() const {
    return transform()->TransformPoint(Vector3(offset()));
}

float CircleCollider2D::worldRadius() const {
    const Vector3 scale = transform()->lossyScale();
    return std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider2D::ContainsPoint(Vector2 worldPoint) const {
    const float r = worldRadius();
    return (worldPoint - worldCenter()).sqrMagnitude() <= r * r + 1e-6f;
}

std::optional<Collider2D::RayHit> CircleCollider2D::IntersectRay(Vector2 origin, Vector2 direction,
                                                                 float maxDistance) const {
    const Vector2 center = worldCenter();
    const float r = worldRadius();
    const Vector2 f = origin - center;
    const float c = f.sqrMagnitude() - r * r;
    if (c <= 0) return RayHit{0, -direction};
    // With a unit direction the crossings solve t*t + 2bt + c = 0, and the smaller root is the
    // entry. From (-3, 0) along (1, 0) to a circle of radius 1 at zero, b = -3, c = 8, the
    // discriminant is 1 and t = 2.
    const float b = Vector2::Dot(f, direction);
    const float discriminant = b * b - c;
    if (b > 0 || discriminant < 0) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance) return std::nullopt;
    return RayHit{t, (origin + direction * t - center).normalized()};
}

}  // namespace engine
