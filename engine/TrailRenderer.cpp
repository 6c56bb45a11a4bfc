/*
 * Draws a trail behind a moving object. LateUpdate drops expired points and adds a new one after
 * enough movement; Render turns what is left into a strip running from the start width and colour
 * at the head to the end values at the tail. Points are kept oldest first. With emitting off no
 * points are added, yet the old ones still expire.
 */
#include "engine/TrailRenderer.h"

#include <algorithm>

#include "engine/DrawContext.h"
#include "engine/GameObject.h"
#include "engine/PolylineMesh.h"
#include "engine/Time.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    std::erase_if(points_, [&](const TrailPoint& p) { return now - p.time >= time_; });
    if (!emitting_) return;
    const Vector3 here = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_)
        points_.push_back({here, now});
}

void TrailRenderer::Render(DrawContext& ctx) {
    std::vector<Vector3> chain;
    for (const TrailPoint& p : points_) chain.push_back(p.position);
    // The head follows the object between points.
    if (emitting_ && !chain.empty()) chain.push_back(transform()->position());
    if (chain.size() < 2) return;
    // Distances are summed backwards from the head: gaps of 3 then 1, oldest first, give 4, 1, 0
    // and so t = 1, 0.25, 0.
    std::vector<float> fromHead(chain.size(), 0);
    for (std::size_t i = chain.size() - 1; i-- > 0;)
        fromHead[i] = fromHead[i + 1] + Vector3::Distance(chain[i], chain[i + 1]);
    // Avoids 0 / 0 when all points coincide.
    const float total = fromHead.front() > 0 ? fromHead.front() : 1.0f;
    const float pixelScale = DrawContext::PixelScale(ctx.worldToPixel);
    std::vector<PolylineMesh::Point> points;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const float t = fromHead[i] / total;  // 0 at the head, 1 at the tail
        const Vector3 p = ctx.worldToPixel.Apply(chain[i]);
        points.push_back({{p.x, p.y}, Mathf::Lerp(startWidth_, endWidth_, t) * widthMultiplier_ * pixelScale,
                          Color::Lerp(startColor_, endColor_, t)});
    }
    // Kept between calls to reuse its memory, so it must be cleared first.
    thread_local std::vector<RenderVertex> vertices;
    vertices.clear();
    PolylineMesh::Append(vertices, points, false);
    DrawState state;
    state.stencil = ctx.stencilTest();
    state.stencilRef = ctx.stencilRef;
    ctx.target->DrawTriangles(vertices, state);
}

}  // namespace engine
