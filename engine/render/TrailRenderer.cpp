/*
 * Leaves timed points behind the object in LateUpdate and joins them into a strip in Render.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/render/DrawContext.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    if (!points_.empty()) SceneChanges::MarkDrawing();
    // Points reaching age time_ go first, so an emptied trail can restart below.
    std::erase_if(points_, [&](const TrailPoint& p) { return now - p.time >= time_; });
    if (!emitting_) return;
    const Vector3 here = transform()->position();
    // Distance counts from the last point left, so slow movement adds up over frames.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_)
        points_.push_back({here, now});
}

void TrailRenderer::Render(DrawContext& ctx) {
    // Head first: the start width and colour belong to the object's end of the trail.
    std::vector<Vector3> chain;
    // The object's current position closes the gap to the newest point.
    if (emitting_ && !points_.empty()) chain.push_back(transform()->position());
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) chain.push_back(it->position);
    DrawStrip(ctx, ctx.worldToPixel, chain, false);
}

}  // namespace engine
