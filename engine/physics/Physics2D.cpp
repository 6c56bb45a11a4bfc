/*
 * Answers ray and point casts by testing the colliders one by one, with no spatial index.
 * Candidates first drops those that are not queryable or not in the mask, the shapes do the
 * geometry, and the hits are then sorted. The single-result calls run the full query and take its
 * first entry, so they agree with the lists.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"

namespace engine {
namespace {

std::vector<Collider2D*> Candidates(int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : Collider2D::all())
        if (c->IsQueryable() && LayerMask::Includes(layerMask, c->gameObject()->layer())) out.push_back(c);
    return out;
}

// Topmost (smallest z) first, then the most recently created.
bool DrawnAbove(const Collider2D* a, const Collider2D* b) {
    const float za = a->transform()->position().z;
    const float zb = b->transform()->position().z;
    if (za != zb) return za < zb;
    // Creation numbers are unique, so two different colliders never tie and the order is the same
    // from call to call.
    return a->creationOrder() > b->creationOrder();
}

}  // namespace

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    const Vector2 unit = direction.normalized();
    // Written as a negation so that a NaN distance also becomes a point cast. The hits keep the
    // order OverlapPointAll gave them.
    if (unit == Vector2{} || !(distance > 0)) {
        for (Collider2D* c : OverlapPointAll(origin, layerMask)) hits.push_back({c, origin, Vector2{}, 0});
        return hits;
    }
    // Each hit beside its collider, so that sorting need not resolve the hit's reference.
    std::vector<std::pair<Collider2D*, RaycastHit2D>> found;
    for (Collider2D* c : Candidates(layerMask))
        if (auto hit = c->IntersectRay(origin, unit, distance))
            found.push_back({c, {c, origin + unit * hit->distance, hit->normal, hit->distance}});
    // Hits at distances 5 (z 0), 2 (z 1) and 2 (z -1) come out as 2 (z -1), 2 (z 1), 5: z counts
    // only between equal distances.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        if (a.second.distance != b.second.distance) return a.second.distance < b.second.distance;
        return DrawnAbove(a.first, b.first);
    });
    hits.reserve(found.size());
    for (auto& [collider, hit] : found) hits.push_back(std::move(hit));
    return hits;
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
