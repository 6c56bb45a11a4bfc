/*
 * Lays out a string into glyph quads and draws them, either directly or through a mesh effect.
 * Measuring and Rebuild use the canvas scale, while Render picks its own scale and fills the
 * shared generator_ again on each draw. BuildMesh and the direct draw both read the quads left in
 * generator_, so a layout has to come before them. With an enabled effect the quads become a
 * triangle list, the effect changes it, and the result is drawn in runs of equal texture.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphDrawing.h"
#include "engine/render/SpriteMesh.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

Text::Text() {
    SetColor(Color(0.196f, 0.196f, 0.196f, 1));
}
Text::~Text() = default;

std::shared_ptr<Font> Text::font() const {
    return settings_.font ? settings_.font : Font::GetDefault();
}

float Text::CanvasScale() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::SettingsAt(float scale) const {
    // Works on a copy, so the colour and scale of one layout never reach the stored settings_.
    TextGenerationSettings s = settings_;
    s.color = color();
    s.scaleFactor = scale;
    return s;
}

void Text::Rebuild() {
    if (RectTransform* rt = rectTransform()) generator_.Populate(text_, SettingsAt(CanvasScale()), rt->rect());
}

float Text::preferredWidth() const {
    return TextGenerator::GetPreferredWidth(text_, SettingsAt(CanvasScale()));
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // The height depends on the width available for wrapping; without a rectangle that width is 0.
    return TextGenerator::GetPreferredHeight(text_, SettingsAt(CanvasScale()), rt ? rt->rect().width : 0);
}

void Text::Render(const DrawContext& ctx, float groupAlpha, const DrawState& base) {
    RectTransform* rt = rectTransform();
    // Returning here leaves generator_ with its previous layout, so cachedTextGenerator() can
    // still show older glyphs after the text was emptied.
    if (!rt || text_.empty()) return;
    const Affine2D m = ctx.LocalToPixel(*rt);
    // Screen-space canvases draw at their scale factor; world-space ones at what they cover.
    const Canvas* c = canvas();
    const float scale = c && c->drawMode() != RenderMode::WorldSpace
                            ? c->scaleFactor()
                            : GlyphDrawing::QuantizeScale(DrawContext::PixelScale(m), settings_.fontSize);
    // Must run before either drawing path below, since both take their quads from generator_.
    generator_.Populate(text_, SettingsAt(scale), rt->rect());
    Color tint = canvasRendererColor();
    // The group's alpha multiplies the renderer's own: 0.5 in a group at 0.5 draws at 0.25.
    tint.a *= groupAlpha;
    auto* effect = GetComponent<BaseMeshEffect>();
    if (effect && effect->enabled()) {
        DrawWithEffect(ctx, m, *effect, tint, base);
        return;
    }
    GlyphDrawing::Draw(ctx, m, generator_.quads(), tint, base);
}

void Text::BuildMesh(VertexHelper& vh) const {
    thread_local std::vector<UIVertex> stream;
    stream.clear();
    for (const GlyphQuad& q : generator_.quads()) {
        // Quads without area would only add triangles that cover nothing.
        if (q.rect.width == 0 || q.rect.height == 0) continue;
        const UIVertex tl{{q.rect.xMin(), q.rect.yMax()}, {q.uv.xMin(), q.uv.yMax()}, q.color, q.texture};
        const UIVertex tr{{q.rect.xMax(), q.rect.yMax()}, {q.uv.xMax(), q.uv.yMax()}, q.color, q.texture};
        const UIVertex br{{q.rect.xMax(), q.rect.yMin()}, {q.uv.xMax(), q.uv.yMin()}, q.color, q.texture};
        const UIVertex bl{{q.rect.xMin(), q.rect.yMin()}, {q.uv.xMin(), q.uv.yMin()}, q.color, q.texture};
        // Two triangles per quad that share the diagonal from upper left to lower right; effects
        // rely on this order of six.
        stream.insert(stream.end(), {tl, tr, br, br, bl, tl});
    }
    // Drops what the helper held, so the result is this text alone and not an addition to it.
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

void Text::DrawWithEffect(const DrawContext& ctx, const Affine2D& m, BaseMeshEffect& effect, Color tint,
                          const DrawState& base) {
    VertexHelper vh;
    BuildMesh(vh);
    effect.ModifyMesh(vh);
    const std::vector<UIVertex>& list = vh.vertices();
    thread_local std::vector<RenderVertex> vertices;
    std::size_t start = 0;
    // Each pass draws one run of consecutive triangles with the same texture. Twelve vertices of
    // texture A followed by six of B make two draws, of 12 and 6. One or two leftover vertices at
    // the end, too few for a triangle, are not drawn.
    while (start + 3 <= list.size()) {
        const Texture* texture = list[start].texture;
        vertices.clear();
        std::size_t end = start;
        // The first vertex of a triangle decides its texture. The first triangle always matches,
        // so end moves past start and the outer loop ends.
        for (; end + 3 <= list.size() && list[end].texture == texture; end += 3) {
            for (std::size_t k = end; k < end + 3; ++k) {
                const Vector3 p = m.Apply({list[k].position.x, list[k].position.y, 0});
                vertices.push_back({p.x, p.y, list[k].uv.x, list[k].uv.y, list[k].color * tint});
            }
        }
        DrawState state = base;
        state.texture = texture;
        state.filter = FilterMode::Bilinear;
        SpriteMesh::Draw(ctx, vertices, state);
        start = end;
    }
}

}  // namespace engine
