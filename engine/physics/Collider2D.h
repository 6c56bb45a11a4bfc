#pragma once
// The base of the 2D shapes that ray and point casts test. A collider is hit only while it is
// enabled, its object is active in the hierarchy and neither is marked for destruction; the
// layer is its GameObject's.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    // In the object's local space.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    bool OverlapPoint(Vector2 worldPoint) const;

    struct RayHit {
        float distance = 0;
        Vector2 normal;
    };
    // A ray of unit direction; a ray starting inside hits at distance 0.
    virtual std::optional<RayHit> IntersectRay(Vector2 origin, Vector2 direction, float maxDistance) const = 0;

    // Enabled, on an active object, not being destroyed.
    bool IsQueryable() const;
    // Later colliders have larger numbers.
    std::uint64_t creationOrder() const { return creationOrder_; }

    // Every collider that exists, in creation order.
    static const std::vector<Collider2D*>& all();

protected:
    virtual bool ContainsPoint(Vector2 worldPoint) const = 0;

private:
    Vector2 offset_;
    std::uint64_t creationOrder_ = 0;
};

}  // namespace engine
