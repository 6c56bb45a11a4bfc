#include "engine/LineRenderer.h"

#include "engine/DrawContext.h"
#include "engine/GameObject.h"
#include "engine/PolylineMesh.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)] : Vector3::zero();
}

void LineRenderer::Render(DrawContext& ctx) {
    if (positions_.size() < 2) return;
    const Affine2D m = useWorldSpace_ ? ctx.worldToPixel : ctx.LocalToPixel(*transform());
    const float pixelScale = DrawContext::PixelScale(m);
    // Fractions along the length for the blends.
    std::vector<float> along(positions_.size(), 0);
    for (std::size_t i = 1; i < positions_.size(); ++i)
        along[i] = along[i - 1] + Vector3::Distance(positions_[i], positions_[i - 1]);
    const float total = along.back() > 0 ? along.back() : 1.0f;
    std::vector<PolylineMesh::Point> points;
    points.reserve(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const float t = along[i] / total;
        const Vector3 p = m.Apply(positions_[i]);
        points.push_back({{p.x, p.y}, Mathf::Lerp(startWidth_, endWidth_, t) * widthMultiplier_ * pixelScale,
                          Color::Lerp(startColor_, endColor_, t)});
    }
    thread_local std::vector<RenderVertex> vertices;
    vertices.clear();
    PolylineMesh::Append(vertices, points, loop_);
    DrawState state;
    state.stencil = ctx.stencilTest();
    state.stencilRef = ctx.stencilRef;
    ctx.target->DrawTriangles(vertices, state);
}

}  // namespace engine
