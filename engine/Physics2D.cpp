/*
 * Answers point and ray queries by testing each queryable collider on the wanted layers, with no
 * spatial index. The single-result calls run the matching All query and take its first entry, so
 * the sort order decides which collider wins. A ray without direction or length becomes a point
 * query.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Collider2D.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

// Bit n of the mask stands for layer n: mask 32 accepts layer 5 alone. The range test comes first
// because a shift by a negative count, or by 32 and more, is undefined.
bool InMask(const Collider2D* collider, int layerMask) {
    const int layer = collider->gameObject()->layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

std::vector<Collider2D*> Candidates(int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::all())
        if (c->IsQueryable() && InMask(c, layerMask)) out.push_back(c);
    return out;
}

// Topmost (smallest z) first, then the most recently created.
bool DrawnAbove(const Collider2D* a, const Collider2D* b) {
    const float za = a->transform()->position().z;
    const float zb = b->transform()->position().z;
    if (za != zb) return za < zb;
    return a->creationOrder() > b->creationOrder();
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    const Vector2 unit = direction.normalized();
    // Written as a negation so that a NaN distance also takes this branch. These hits have a zero
    // normal and distance.
    if (unit == Vector2{} || !(distance > 0)) {
        for (Collider2D* c : OverlapPointAll(origin, layerMask)) hits.push_back({c, origin, Vector2{}, 0});
        return hits;
    }
    std::vector<Collider2D*> colliders;
    for (Collider2D* c : Candidates(layerMask)) {
        if (auto hit = c->IntersectRay(origin, unit, distance)) {
            hits.push_back({c, origin + unit * hit->distance, hit->normal, hit->distance});
            colliders.push_back(c);
        }
    }
    // Indices are sorted rather than hits, since the comparison needs a hit and its collider from
    // the same position in both lists.
    std::vector<std::size_t> order(hits.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Nearest first; draw order only settles exact ties.
        if (hits[a].distance != hits[b].distance) return hits[a].distance < hits[b].distance;
        return DrawnAbove(colliders[a], colliders[b]);
    });
    std::vector<RaycastHit2D> sorted;
    sorted.reserve(hits.size());
    for (std::size_t i : order) sorted.push_back(hits[i]);
    return sorted;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Candidates(layerMask))
        if (c->OverlapPoint(point)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), DrawnAbove);
    return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
