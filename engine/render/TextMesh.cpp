/*
 * Turns the component's text and style fields into glyph quads and draws them in the world.
 * Settings packs the fields for TextGenerator; size measures with them at scale 1, while Render
 * measures at the scale the text has on screen. Render then places the block around the origin,
 * refills generator_ and hands its quads to GlyphDrawing.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphDrawing.h"

namespace engine {

std::shared_ptr<Font> TextMesh::font() const {
    return font_ ? font_ : Font::GetDefault();
}

TextGenerationSettings TextMesh::Settings(float pixelScale) const {
    TextGenerationSettings s;
    s.font = font_;
    s.fontSize = fontSize_;
    s.fontStyle = fontStyle_;
    s.color = color_;
    s.richText = richText_;
    s.lineSpacing = lineSpacing_;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // The block aligns its lines; the anchor then places the block.
    static const TextAnchor kAlign[3] = {TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight};
    // Indexed by the enum's value, so TextAlignment must keep Left, Center, Right as 0, 1, 2.
    s.alignment = kAlign[static_cast<int>(alignment_)];
    s.scaleFactor = pixelScale;
    return s;
}

Vector2 TextMesh::size() const {
    const TextGenerationSettings s = Settings(1.0f);
    const float unit = characterSize_ * 0.1f;
    return {TextGenerator::GetPreferredWidth(text_, s) * unit,
            TextGenerator::GetPreferredHeight(text_, s, 1e9f) * unit};
}

void TextMesh::Render(DrawContext& ctx) {
    if (text_.empty() || characterSize_ <= 0) return;
    const float unit = characterSize_ * 0.1f;  // world units per font pixel
    Affine2D local = ctx.LocalToPixel(*transform());
    Affine2D toUnits;
    toUnits.a = toUnits.d = unit;
    // The right-hand factor applies first: font pixels become world units, then screen pixels.
    const Affine2D m = local * toUnits;
    const float scale = GlyphDrawing::QuantizeScale(DrawContext::PixelScale(m), fontSize_);
    const TextGenerationSettings s = Settings(scale);
    // The block in font pixels, placed by the anchor around the origin.
    const float w = TextGenerator::GetPreferredWidth(text_, s);
    const float h = TextGenerator::GetPreferredHeight(text_, s, 1e9f);
    const int a = static_cast<int>(anchor_);
    // The anchor's value is read as column a % 3 and row a / 3. With a = 4, w = 40 and h = 20, x
    // is -20 and the top y is 10, so the block is centred.
    const float x = -w * (a % 3) * 0.5f;
    const float y = h * (a / 3) * 0.5f;
    // 1 / scale is one rendered pixel measured in font pixels, a little slack beyond the measured
    // width.
    generator_.Populate(text_, s, Rect(x, y - h, w + 1.0f / scale, h));
    GlyphDrawing::Draw(ctx, m, generator_.quads(), Color::white(), ctx.plainState());
}

}  // namespace engine
