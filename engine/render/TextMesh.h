/*
 * Holds the fields of a world text block and reports every change to them through
 * SceneChanges::MarkDrawing. Nothing laid out is kept by the setters: size and Render work from
 * the current fields when called, so setters may run in any order.
 */
#pragma once
// Text drawn in the world by cameras, sorted like any renderer. One font pixel (at fontSize)
// is characterSize / 10 world units; anchor places the text block around the transform and
// alignment lines up its lines.
#include <memory>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/SceneChanges.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextGenerator.h"

namespace engine {

// A declaration is enough here, since the header only holds and passes shared pointers to it.
class Font;

// The values index the alignment table in TextMesh::Settings, so order and start at 0 matter.
ENGINE_ENUM(TextAlignment, int, Left = 0, Center, Right)

class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) {
        text_ = std::move(text);
        SceneChanges::MarkDrawing();
    }
    std::shared_ptr<Font> font() const;
    // Null is allowed; font() then returns the default font.
    void SetFont(std::shared_ptr<Font> font) {
        font_ = std::move(font);
        SceneChanges::MarkDrawing();
    }
    int fontSize() const { return fontSize_; }
    // Zero or a negative size falls back to 13, the field's initial value: SetFontSize(-4) stores
    // 13.
    void SetFontSize(int size) {
        fontSize_ = size > 0 ? size : 13;
        SceneChanges::MarkDrawing();
    }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) {
        fontStyle_ = style;
        SceneChanges::MarkDrawing();
    }
    float characterSize() const { return characterSize_; }
    // Stored unchecked; at zero or below, Render draws nothing.
    void SetCharacterSize(float size) {
        characterSize_ = size;
        SceneChanges::MarkDrawing();
    }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) {
        lineSpacing_ = spacing;
        SceneChanges::MarkDrawing();
    }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) {
        anchor_ = anchor;
        SceneChanges::MarkDrawing();
    }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) {
        alignment_ = alignment;
        SceneChanges::MarkDrawing();
    }
    Color color() const { return color_; }
    void SetColor(Color color) {
        color_ = color;
        SceneChanges::MarkDrawing();
    }
    bool richText() const { return richText_; }
    void SetRichText(bool rich) {
        richText_ = rich;
        SceneChanges::MarkDrawing();
    }

    // The block's size in world units (before the transform).
    Vector2 size() const;

    void Render(DrawContext& ctx) override;

private:
    // size passes 1 to measure in plain font pixels; Render passes its quantised screen scale.
    TextGenerationSettings Settings(float pixelScale) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 13;
    FontStyle fontStyle_ = FontStyle::Normal;
    float characterSize_ = 1;
    float lineSpacing_ = 1;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    Color color_ = Color::white();
    bool richText_ = true;
    // Populated again by each Render that gets past its early return; size() does not touch it.
    TextGenerator generator_;
};

}  // namespace engine
