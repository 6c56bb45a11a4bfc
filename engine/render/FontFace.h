#pragma once
// One font file opened at one pixel size, with its glyphs rasterised once into alpha
// textures (pages of 512 × 512) as they are first needed.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

class FontFace {
public:
    struct Glyph {
        float advance = 0;  // pixels the pen moves
        // The bitmap: its top-left corner relative to the pen on the baseline (y down) and size.
        float offsetX = 0, offsetY = 0;
        int width = 0, height = 0;
        const Texture* texture = nullptr;
        Rect texels;  // within texture (origin bottom left)
    };

    // Null when the file cannot be opened.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file, int pixelSize, bool bold, bool italic);
    ~FontFace();

    int pixelSize() const { return pixelSize_; }
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative: below the baseline
    float lineSkip() const { return lineSkip_; }

    bool HasGlyph(char32_t c) const;
    const Glyph& GetGlyph(char32_t c);
    float Kerning(char32_t previous, char32_t c) const;

private:
    FontFace() = default;
    void Pack(Glyph& glyph, const std::uint8_t* alpha, int width, int height, int pitch);

    void* font_ = nullptr;  // TTF_Font
    int pixelSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    float ascent_ = 0, descent_ = 0, lineSkip_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<std::shared_ptr<Texture>> pages_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
};

}  // namespace engine
