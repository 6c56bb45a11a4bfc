/*
 * Recolours a text mesh: ModifyMesh takes the triangle stream out of the helper, ModifyVertices
 * overwrites its colours, and the stream replaces the old mesh.
 */
#include "ui/Gradient.h"

#include <cmath>

#include "engine/core/SceneChanges.h"

namespace {
// Channel by channel on 0..1, back to whole steps of 1/255 (halves to even).
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    t = engine::Mathf::Clamp01(t);
    auto channel = [t](float x, float y) { return std::nearbyint((x + (y - x) * t) * 255.0f) / 255.0f; };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}
}  // namespace

void Gradient::ChangeColor(engine::Color top, engine::Color bottom) {
    if (topColor == top && bottomColor == bottom) return;
    topColor = top;
    bottomColor = bottom;
    engine::SceneChanges::MarkDrawing();
}

void Gradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!enabled()) return;
    // Kept per thread so that its storage is reused between calls.
    thread_local std::vector<engine::UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ModifyVertices(stream);
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void Gradient::ModifyVertices(std::vector<engine::UIVertex>& vertices) const {
    // Offset 0.5 gives both factors 1; at 0.25 the upper edge is 75% top colour, while the lower
    // factor 1.25 clamps to pure bottom.
    const engine::Color upper = Mix(bottomColor, topColor, Offset + 0.5f);
    const engine::Color lower = Mix(topColor, bottomColor, 1.5f - Offset);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::size_t k = i % 6;
        // Each quad is two triangles, with vertices 0, 1 and 5 on the upper edge.
        vertices[i].color = (k == 0 || k == 1 || k == 5) ? upper : lower;
    }
}
