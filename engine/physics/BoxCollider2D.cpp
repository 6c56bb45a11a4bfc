#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
constexpr float EPSILON = 1e-6f;

bool Invertible(const Affine2D& m) {
    return std::fabs(m.a * m.d - m.b * m.c) > 1e-12f;
}
}  // namespace

bool BoxCollider2D::ContainsPoint(Vector2 worldPoint) const {
    const Affine2D world = transform()->localToWorldMatrix();
    if (!Invertible(world)) return false;
    const Vector2 p = world.Inverse().Apply(Vector3(worldPoint));
    const Vector2 half = size_ * 0.5f;
    return std::fabs(p.x - offset().x) <= std::fabs(half.x) + EPSILON &&
           std::fabs(p.y - offset().y) <= std::fabs(half.y) + EPSILON;
}

// The ray is taken into local space, where the box is axis-aligned; an affine map keeps the
// ray parameter, so the local entry parameter is the world distance.
std::optional<Collider2D::RayHit> BoxCollider2D::IntersectRay(Vector2 origin, Vector2 direction,
                                                              float maxDistance) const {
    const Affine2D world = transform()->localToWorldMatrix();
    if (!Invertible(world)) return std::nullopt;
    const Affine2D inverse = world.Inverse();
    const Vector2 o = inverse.Apply(Vector3(origin));
    const Vector2 d = inverse.ApplyVector(Vector3(direction));
    const Vector2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    const float lo[2] = {offset().x - half.x, offset().y - half.y};
    const float hi[2] = {offset().x + half.x, offset().y + half.y};
    const float os[2] = {o.x, o.y};
    const float ds[2] = {d.x, d.y};

    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(ds[axis]) < 1e-12f) {
            if (os[axis] < lo[axis] - EPSILON || os[axis] > hi[axis] + EPSILON) return std::nullopt;
            continue;
        }
        float t1 = (lo[axis] - os[axis]) / ds[axis];
        float t2 = (hi[axis] - os[axis]) / ds[axis];
        // Entering through the low face means the face normal points to -axis.
        float sign = -1;
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = axis;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
    }
    if (tEnter > tExit || tExit < 0) return std::nullopt;
    if (tEnter <= 0) return RayHit{0, -direction};
    if (tEnter > maxDistance) return std::nullopt;
    // A local face normal becomes a world normal through the inverse transpose.
    const Vector2 localNormal = enterAxis == 0 ? Vector2(enterSign, 0) : Vector2(0, enterSign);
    const Vector2 worldNormal{inverse.a * localNormal.x + inverse.b * localNormal.y,
                              inverse.c * localNormal.x + inverse.d * localNormal.y};
    return RayHit{tEnter, worldNormal.normalized()};
}

}  // namespace engine
