#pragma once
// Lays text out in a rectangle: UTF-8, line breaks at spaces (or inside a word too long for
// a line), alignment, line spacing, best fit, truncation, and simple rich text:
// <color=#rrggbb>, <color=#rrggbbaa>, <color=name>, <b> (bold face), <i>, <size=n> (size is
// accepted and ignored). Output: one quad per visible glyph, in local units with y up.
//
// Glyphs are rasterised at fontSize × scaleFactor pixels (the pixels one local unit covers on
// screen), so text stays sharp under canvas scaling.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace engine {

class Font;
class FontFace;
class Texture;

ENGINE_ENUM(TextAnchor, int, UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)
ENGINE_ENUM(FontStyle, int, Normal = 0, Bold, Italic, BoldAndItalic)
ENGINE_ENUM(HorizontalWrapMode, int, Wrap = 0, Overflow)
ENGINE_ENUM(VerticalWrapMode, int, Truncate = 0, Overflow)

struct TextGenerationSettings {
    std::shared_ptr<Font> font;  // null: the default font
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::white();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float scaleFactor = 1.0f;
    bool operator==(const TextGenerationSettings&) const = default;
};

struct GlyphQuad {
    Rect rect;  // local units, y up
    Rect uv;    // texture coordinates
    const Texture* texture = nullptr;
    Color color;
};

class TextGenerator {
public:
    TextGenerator();
    ~TextGenerator();

    // Lays the text out in rect (local units); does nothing when nothing changed since the last call.
    void Populate(const std::string& text, const TextGenerationSettings& settings, const Rect& rect);
    const std::vector<GlyphQuad>& quads() const { return quads_; }
    int lineCount() const { return lineCount_; }
    // The size best fit settled on (the font size without best fit).
    int fontSizeUsedForBestFit() const { return fontSizeUsed_; }

    // In local units: the widest line without wrapping, and the height at the given width.
    static float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    static float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings, float width);

    // Removes the tags the rich-text parser understands.
    static std::string StripRichText(const std::string& text);

private:
    std::string lastText_;
    TextGenerationSettings lastSettings_;
    Rect lastRect_;
    bool populated_ = false;
    std::vector<GlyphQuad> quads_;
    int lineCount_ = 0;
    int fontSizeUsed_ = 0;
};

}  // namespace engine
