/*
 * Turns laid-out glyph quads into textured draws and snaps text scales to a small set of pixel
 * sizes.
 */
#include "engine/render/GlyphDrawing.h"

#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/SpriteMesh.h"
#include "engine/render/Texture.h"

namespace engine {

void GlyphDrawing::Draw(const DrawContext& ctx, const Affine2D& m, const std::vector<GlyphQuad>& quads, Color tint,
                        const DrawState& base) {
    thread_local std::vector<RenderVertex> vertices;
    std::size_t start = 0;
    while (start < quads.size()) {
        const Texture* texture = quads[start].texture;
        vertices.clear();
        std::size_t end = start;
        // Only neighbouring quads with the same texture share a draw, which keeps the quads'
        // order: textures A, A, B, A make three draws.
        for (; end < quads.size() && quads[end].texture == texture; ++end)
            SpriteMesh::AppendQuad(vertices, m, quads[end].rect, quads[end].uv, quads[end].color * tint);
        DrawState state = base;
        state.texture = texture;
        state.filter = FilterMode::Bilinear;
        SpriteMesh::Draw(ctx, vertices, state);
        start = end;
    }
}

float GlyphDrawing::QuantizeScale(float scale, int fontSize) {
    // Written as a negated test so that a NaN scale also returns 1.
    if (fontSize <= 0 || !(scale > 0)) return 1;
    float px = scale * float(fontSize);
    const float step = px <= 24 ? 1.0f : px <= 64 ? 2.0f : px <= 128 ? 4.0f : 8.0f;
    // Scale 3.65 at size 20 is 73 px; the step is 4, so it becomes 72 px and returns 3.6.
    px = std::max(1.0f, std::round(px / step) * step);
    return std::min(px, 512.0f) / float(fontSize);
}

}  // namespace engine
