/*
 * Turns text into positioned glyph quads in stages. Parse decodes the bytes and resolves tags into
 * styled characters, Layout breaks these into lines measured in pixels, and Populate aligns the
 * lines and converts each glyph to local units. Best fit repeats the line breaking at several font
 * sizes before the final pass. The preferred size functions share Parse and Layout but use the
 * plain font size. A Layout must report valid() before its other methods are used, because they
 * rely on the base face.
 */
#include "engine/render/TextGenerator.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/FontFace.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// One character with its final style, so the layout code never has to deal with tags.
struct StyledChar {
    char32_t c;
    Color color;
    bool bold;
    bool italic;
};

// Decodes the character at i, which must be inside the string, and moves i past it. A malformed
// sequence consumes one byte only, so decoding resumes at the very next byte and the caller's loop
// still advances.
char32_t DecodeUtf8(const std::string& s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // Gives the six payload bits of a continuation byte, or -1 past the end of the string or for
    // any other kind of byte.
    auto cont = [&](std::size_t k) -> int {
        if (i + k >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    char32_t cp = len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC. A bad lead
    // byte has length 0 and skips the loop.
    for (int k = 1; k < len; ++k) {
        const int c = cont(k);
        if (c < 0) {
            len = 0;
            break;
        }
        cp = (cp << 6) | char32_t(c);
    }
    if (len == 0) {
        ++i;
        return 0xFFFD;  // invalid byte: the replacement character
    }
    i += std::size_t(len);
    return cp;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes a hex or named colour, with or without double quotes, and writes out only on success.
// Names must match exactly, including case.
bool ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v.front() == '"' && v.back() == '"' && v.size() >= 2) v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#' && (v.size() == 7 || v.size() == 9)) {
        std::uint32_t value = 0;
        for (std::size_t i = 1; i < v.size(); ++i) {
            const int d = HexDigit(v[i]);
            if (d < 0) return false;
            value = (value << 4) | std::uint32_t(d);
        }
        // Six digits carry no alpha, so they are shifted up and made opaque: 102030 becomes
        // 0x102030FF.
        out = v.size() == 7 ? Color::FromHex((value << 8) | 0xFF) : Color::FromHex(value);
        return true;
    }
    static const std::pair<std::string_view, std::uint32_t> kNames[] = {
        {"black", 0x000000FF}, {"white", 0xFFFFFFFF},  {"red", 0xFF0000FF},    {"green", 0x008000FF},
        {"blue", 0x0000FFFF},  {"yellow", 0xFFFF00FF}, {"orange", 0xFFA500FF}, {"purple", 0x800080FF},
        {"grey", 0x808080FF},  {"gray", 0x808080FF},   {"cyan", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
        {"brown", 0xA52A2AFF}, {"lime", 0x00FF00FF}};
    for (const auto& [name, value] : kNames)
        if (v == name) {
            out = Color::FromHex(value);
            return true;
        }
    return false;
}

// Applies a tag to the style; false when the text is no tag the parser knows.
bool ApplyTag(std::string_view tag, std::vector<Color>& colors, int& bold, int& italic) {
    if (tag.starts_with("color=")) {
        Color c;
        if (!ParseColor(tag.substr(6), c)) return false;
        colors.push_back(c);
        return true;
    }
    if (tag == "/color") {
        // The bottom entry is the base colour and must stay, since Parse reads colors.back() for
        // every character. Surplus closing tags therefore change nothing.
        if (colors.size() > 1) colors.pop_back();
        return true;
    }
    // Counting instead of a flag lets tags nest: after two opening tags, one closing tag still
    // leaves the text bold.
    if (tag == "b") return ++bold, true;
    if (tag == "/b") return bold = bold > 0 ? bold - 1 : 0, true;
    if (tag == "i") return ++italic, true;
    if (tag == "/i") return italic = italic > 0 ? italic - 1 : 0, true;
    if (tag.starts_with("size=") || tag == "/size") return true;
    return false;
}

// Starts from the style in the settings and lets tags change it as the text is read. The result
// holds line feeds as ordinary entries, which BreakLines later uses as paragraph ends.
std::vector<StyledChar> Parse(const std::string& text, const TextGenerationSettings& s) {
    std::vector<StyledChar> out;
    std::vector<Color> colors{s.color};
    int bold = (s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    int italic = (s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (s.richText && text[i] == '<') {
            // Without a closing bracket or a known tag, control falls through and the '<' is kept
            // as a visible character, so "a < b" survives.
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos) {
                const std::string_view tag(text.data() + i + 1, close - i - 1);
                if (ApplyTag(tag, colors, bold, italic)) {
                    i = close + 1;
                    continue;
                }
            }
        }
        const char32_t c = DecodeUtf8(text, i);
        // Dropping carriage returns makes CR LF count as a single line break.
        if (c == U'\r') continue;
        Color color = colors.back();
        // A tag's colour replaces the base colour, so the base alpha is multiplied in to let
        // tagged text fade with the rest. The base colour itself already contains it.
        if (colors.size() > 1) color.a *= s.color.a;
        out.push_back({c, color, bold > 0, italic > 0});
    }
    return out;
}

// A half-open range of character indices, with its width in pixels not counting trailing spaces.
struct Line {
    std::size_t begin, end;
    float width;
};

// Measures and breaks styled characters at one fixed pixel size. Lengths in here are pixels, and
// callers divide by scaleFactor to get back to local units.
class Layout {
public:
    Layout(const TextGenerationSettings& s, int fontSize)
        : font_(s.font ? s.font : Font::GetDefault()),
          pixelSize_(std::max(1, static_cast<int>(std::lround(fontSize * s.scaleFactor)))) {
        // Kept as the source of line metrics and as the substitute when a styled face is missing.
        base_ = font_ ? font_->Face(pixelSize_, false, false) : nullptr;
    }

    bool valid() const { return base_ != nullptr; }
    FontFace* base() const { return base_; }
    int pixelSize() const { return pixelSize_; }

    // The face that draws the character: its style's face, or a fallback family that has it.
    FontFace* FaceFor(const StyledChar& ch) {
        FontFace* face = font_->Face(pixelSize_, ch.bold, ch.italic);
        if (!face) face = base_;
        // ASCII characters never go through the fallback search. If no family has the glyph, the
        // first face is returned anyway, so the result is not null in a valid layout.
        if (face->HasGlyph(ch.c) || ch.c < 0x80) return face;
        for (const std::string& name : Font::fallbackFamilies()) {
            if (name == font_->name()) continue;
            auto family = Font::Find(name);
            FontFace* f = family ? family->Face(pixelSize_, ch.bold, ch.italic) : nullptr;
            if (f && f->HasGlyph(ch.c)) return f;
        }
        return face;
    }

    float Advance(const std::vector<StyledChar>& chars, std::size_t k) {
        FontFace* face = FaceFor(chars[k]);
        float adv = face->GetGlyph(chars[k].c).advance;
        // The first character of the text or of a paragraph has no neighbour to kern against.
        if (k > 0 && chars[k - 1].c != U'\n') adv += face->Kerning(chars[k - 1].c, chars[k].c);
        return adv;
    }

    float Measure(const std::vector<StyledChar>& chars, std::size_t begin, std::size_t end) {
        while (end > begin && IsSpace(chars[end - 1].c)) --end;
        float w = 0;
        for (std::size_t k = begin; k < end; ++k) w += Advance(chars, k);
        return w;
    }

    static bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

    // Greedy breaking at spaces; a word longer than the line breaks where it overflows.
    std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, float maxWidth) {
        std::vector<Line> lines;
        std::size_t p = 0;
        // Each pass handles one paragraph. The <= lets text that ends in a line feed produce a
        // final empty line, so "a\n" gives two lines.
        while (p <= chars.size()) {
            std::size_t pend = p;
            while (pend < chars.size() && chars[pend].c != U'\n') ++pend;
            std::size_t i = p;
            // The body runs at least once, so an empty paragraph still gets its line.
            do {
                const std::size_t lineStart = i;
                float x = 0;
                std::size_t lastSpace = std::numeric_limits<std::size_t>::max();
                std::size_t j = i;
                for (; j < pend; ++j) {
                    const float w = Advance(chars, j);
                    // Spaces never force a break and may hang over the edge. Another character
                    // breaks only if the line already has one, so every line makes progress even
                    // at width zero; the 0.01 absorbs rounding errors.
                    if (IsSpace(chars[j].c)) {
                        lastSpace = j;
                    } else if (x + w > maxWidth + 0.01f && j > lineStart) {
                        break;
                    }
                    x += w;
                }
                if (j >= pend) {
                    lines.push_back({lineStart, pend, Measure(chars, lineStart, pend)});
                    i = pend;
                } else if (lastSpace != std::numeric_limits<std::size_t>::max() && lastSpace > lineStart) {
                    // The line ends before the last space and the next starts after it: if "aaa
                    // bbb" overflows at index 6, the lines are 0 to 3 and 4 to 7.
                    lines.push_back({lineStart, lastSpace, Measure(chars, lineStart, lastSpace)});
                    i = lastSpace;
                    while (i < pend && IsSpace(chars[i].c)) ++i;
                } else {
                    // With no space to break at, the overflowing character starts the next line.
                    lines.push_back({lineStart, j, Measure(chars, lineStart, j)});
                    i = j;
                }
            } while (i < pend);
            p = pend + 1;
        }
        return lines;
    }

    float lineHeight(float spacing) const { return base_->lineSkip() * spacing; }
    float blockHeight(std::size_t lines, float spacing) const {
        if (lines == 0) return 0;
        // Spacing applies only between lines, so a single line ignores it. With ascent 12, descent
        // -3 and a line height of 18, three lines take 2 * 18 + 15 = 51.
        return float(lines - 1) * lineHeight(spacing) + (base_->ascent() - base_->descent());
    }

private:
    std::shared_ptr<Font> font_;
    int pixelSize_;
    FontFace* base_ = nullptr;
};

// An infinite width means that lines end only at line feeds.
float MaxWidth(const TextGenerationSettings& s, float rectWidth) {
    return s.horizontalOverflow == HorizontalWrapMode::Wrap ? rectWidth * s.scaleFactor
                                                            : std::numeric_limits<float>::infinity();
}

// Checks height and width with half a pixel of tolerance. The width matters most when wrapping is
// off, because nothing else then limits long lines. Without a face there is nothing to measure,
// and any size counts as fitting.
bool Fits(Layout& layout, const std::vector<StyledChar>& chars, const TextGenerationSettings& s, const Rect& rect) {
    if (!layout.valid()) return true;
    const auto lines = layout.BreakLines(chars, MaxWidth(s, rect.width));
    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    return layout.blockHeight(lines.size(), s.lineSpacing) <= rect.height * s.scaleFactor + 0.5f &&
           widest <= rect.width * s.scaleFactor + 0.5f;
}

}  // namespace

TextGenerator::TextGenerator() = default;
TextGenerator::~TextGenerator() = default;

void TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings, const Rect& rect) {
    // The font is compared by pointer, so a change inside the same Font object does not trigger a
    // new layout.
    if (populated_ && text == lastText_ && settings == lastSettings_ && rect == lastRect_) return;
    populated_ = true;
    lastText_ = text;
    lastSettings_ = settings;
    lastRect_ = rect;
    // Old results are cleared before the early returns below, so empty text leaves no stale quads.
    quads_.clear();
    lineCount_ = 0;
    fontSizeUsed_ = settings.fontSize;
    if (text.empty() || settings.scaleFactor <= 0) return;

    const std::vector<StyledChar> chars = Parse(text, settings);
    int size = settings.fontSize;
    if (settings.resizeTextForBestFit) {
        // The minimum is at least 1 and the maximum is raised to the minimum, so the search always
        // has a size to try.
        int lo = std::max(1, settings.resizeTextMinSize), hi = std::max(lo, settings.resizeTextMaxSize);
        size = lo;
        // Binary search for the largest fitting size, assuming that a size above one that fails
        // fails too. From 10 to 40 it tries 25, and if that fits, 33. If nothing fits, the minimum
        // stays.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            Layout probe(settings, mid);
            if (Fits(probe, chars, settings, rect)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    fontSizeUsed_ = size;
    Layout layout(settings, size);
    if (!layout.valid()) return;
    std::vector<Line> lines = layout.BreakLines(chars, MaxWidth(settings, rect.width));

    const float scale = settings.scaleFactor;
    const float heightPx = rect.height * scale;
    const float lineHeight = layout.lineHeight(settings.lineSpacing);
    // Drops whole lines from the end until the block fits, possibly all of them. This must come
    // before the alignment, which uses the height of the remaining lines.
    if (settings.verticalOverflow == VerticalWrapMode::Truncate) {
        std::size_t fit = 0;
        while (fit < lines.size() && layout.blockHeight(fit + 1, settings.lineSpacing) <= heightPx + 0.5f) ++fit;
        lines.resize(fit);
    }
    lineCount_ = static_cast<int>(lines.size());

    // The anchors run in rows of three, so the remainder gives the column and the quotient the
    // row: MiddleRight is 5, giving 1.0 across and 0.5 down.
    const int a = static_cast<int>(settings.alignment);
    const float hAlign = (a % 3) * 0.5f;
    const float vAlign = (a / 3) * 0.5f;
    const float blockPx = layout.blockHeight(lines.size(), settings.lineSpacing);
    // Pixel positions from the rectangle's top-left corner (x right, y down).
    const float top = std::round((heightPx - blockPx) * vAlign);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        // Lines start on whole pixels: a centred line of 81 in 200 pixels starts at 60, not 59.5.
        // A line wider than the rectangle gets a negative offset and sticks out on both sides when
        // centred.
        float pen = std::round((rect.width * scale - line.width) * hAlign);
        const float baseline = top + layout.base()->ascent() + float(li) * lineHeight;
        for (std::size_t k = line.begin; k < line.end; ++k) {
            FontFace* face = layout.FaceFor(chars[k]);
            // No kerning at the line start, where the previous character stands on another line.
            if (k > line.begin) pen += face->Kerning(chars[k - 1].c, chars[k].c);
            const FontFace::Glyph& g = face->GetGlyph(chars[k].c);
            // Glyphs without a texture and fully transparent ones get no quad but still move the
            // pen below.
            if (g.texture && chars[k].color.a > 0) {
                GlyphQuad q;
                const float left = pen + g.offsetX, gtop = baseline + g.offsetY;
                // Flips from y down to y up: with yMax 50, scale 2, gtop 4 and glyph height 16,
                // the quad's bottom is 50 - 20 / 2 = 40 and its height is 8.
                q.rect = Rect(rect.xMin() + left / scale, rect.yMax() - (gtop + float(g.height)) / scale,
                              float(g.width) / scale, float(g.height) / scale);
                const float tw = float(g.texture->width()), th = float(g.texture->height());
                q.uv = Rect(g.texels.x / tw, g.texels.y / th, g.texels.width / tw, g.texels.height / th);
                q.texture = g.texture;
                q.color = chars[k].color;
                quads_.push_back(q);
            }
            pen += g.advance;
        }
    }
}

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) {
    if (text.empty()) return 0;
    Layout layout(settings, settings.fontSize);
    if (!layout.valid()) return 0;
    const auto chars = Parse(text, settings);
    float widest = 0;
    for (const Line& l : layout.BreakLines(chars, std::numeric_limits<float>::infinity()))
        widest = std::max(widest, l.width);
    // Back to local units, with a lower bound on the divisor in case the scale is zero.
    return widest / std::max(settings.scaleFactor, 1e-6f);
}

float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings, float width) {
    if (text.empty()) return 0;
    Layout layout(settings, settings.fontSize);
    if (!layout.valid()) return 0;
    const auto chars = Parse(text, settings);
    // The width limits the lines only in Wrap mode; otherwise the line feeds alone decide the
    // height.
    const auto lines = layout.BreakLines(chars, MaxWidth(settings, width));
    return layout.blockHeight(lines.size(), settings.lineSpacing) / std::max(settings.scaleFactor, 1e-6f);
}

// Uses the same ApplyTag as Parse, so exactly the tags that would take effect disappear and
// unknown ones stay. The colours and counters exist only to satisfy that call.
std::string TextGenerator::StripRichText(const std::string& text) {
    std::string out;
    std::vector<Color> colors{Color::white()};
    int bold = 0, italic = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string::npos &&
                ApplyTag(std::string_view(text.data() + i + 1, close - i - 1), colors, bold, italic)) {
                i = close + 1;
                continue;
            }
        }
        // Bytes are copied undecoded, so multi-byte characters and carriage returns pass through
        // unchanged.
        out += text[i++];
    }
    return out;
}

}  // namespace engine
