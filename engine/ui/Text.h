#pragma once
// A UI text in its rectangle, laid out by TextGenerator with the canvas's scale, so it is
// rasterised at the pixel size it shows at.
#include <memory>
#include <string>

#include "engine/render/TextGenerator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutProperty.h"

namespace engine {

class Font;
class BaseMeshEffect;
class VertexHelper;
struct Affine2D;

class Text : public Graphic, public ILayoutElement {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { SetLayoutProperty(text_, std::move(text)); }
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> font) { SetLayoutProperty(settings_.font, std::move(font)); }
    int fontSize() const { return settings_.fontSize; }
    void SetFontSize(int size) { SetLayoutProperty(settings_.fontSize, size > 0 ? size : 1); }
    FontStyle fontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle style) { SetLayoutProperty(settings_.fontStyle, style); }
    TextAnchor alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor a) { SetLayoutProperty(settings_.alignment, a); }
    bool supportRichText() const { return settings_.richText; }
    void SetSupportRichText(bool rich) { SetLayoutProperty(settings_.richText, rich); }
    HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { SetLayoutProperty(settings_.horizontalOverflow, m); }
    VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) { SetLayoutProperty(settings_.verticalOverflow, m); }
    bool resizeTextForBestFit() const { return settings_.resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool fit) { SetLayoutProperty(settings_.resizeTextForBestFit, fit); }
    int resizeTextMinSize() const { return settings_.resizeTextMinSize; }
    void SetResizeTextMinSize(int size) { SetLayoutProperty(settings_.resizeTextMinSize, size); }
    int resizeTextMaxSize() const { return settings_.resizeTextMaxSize; }
    void SetResizeTextMaxSize(int size) { SetLayoutProperty(settings_.resizeTextMaxSize, size); }
    float lineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing) { SetLayoutProperty(settings_.lineSpacing, spacing); }

    // The generator of the last drawn layout (lines, glyphs, best-fit size).
    const TextGenerator& cachedTextGenerator() const { return generator_; }
    // Lays the text out now at the canvas scale (what a draw would do).
    void Rebuild();

    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

    void Render(const DrawContext& ctx, float groupAlpha, const DrawState& base) override;
    // The laid-out glyphs as a triangle list (what a mesh effect on the object receives).
    void BuildMesh(VertexHelper& vh) const;

private:
    void DrawWithEffect(const DrawContext& ctx, const Affine2D& m, BaseMeshEffect& effect, Color tint,
                        const DrawState& base);

    TextGenerationSettings SettingsAt(float scale) const;
    float CanvasScale() const;

    std::string text_;
    TextGenerationSettings settings_;
    TextGenerator generator_;
};

}  // namespace engine
