#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Font.h"
#include "engine/render/GlyphDrawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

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
    return TextGenerator::GetPreferredHeight(text_, SettingsAt(CanvasScale()), rt ? rt->rect().width : 0);
}

void Text::Render(const DrawContext& ctx, float groupAlpha, const DrawState& base) {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const Affine2D m = ctx.LocalToPixel(*rt);
    // Screen-space canvases draw at their scale factor; world-space ones at what they cover.
    const Canvas* c = canvas();
    const float scale = c && c->drawMode() != RenderMode::WorldSpace
                            ? c->scaleFactor()
                            : GlyphDrawing::QuantizeScale(DrawContext::PixelScale(m), settings_.fontSize);
    generator_.Populate(text_, SettingsAt(scale), rt->rect());
    Color tint = canvasRendererColor();
    tint.a *= groupAlpha;
    GlyphDrawing::Draw(ctx, m, generator_.quads(), tint, base);
}

}  // namespace engine
