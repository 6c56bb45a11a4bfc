/*
 * Keeps the list of existing colliders that the casts walk: the constructor appends to it and the
 * destructor erases, which leaves the rest in creation order.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::vector<Collider2D*>& Registry() {
    // Built on first use, so even a collider constructed during static initialization finds it
    // ready.
    static std::vector<Collider2D*> colliders;
    return colliders;
}
std::uint64_t g_nextOrder = 0;
}  // namespace

Collider2D::Collider2D() : creationOrder_(++g_nextOrder) {
    Registry().push_back(this);
}

Collider2D::~Collider2D() {
    std::erase(Registry(), this);
}

const std::vector<Collider2D*>& Collider2D::all() {
    return Registry();
}

bool Collider2D::IsQueryable() const {
    const GameObject* go = gameObject();
    return go && isActiveAndEnabled() && !IsDestroying() && !go->IsDestroying();
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return IsQueryable() && ContainsPoint(worldPoint);
}

}  // namespace engine
