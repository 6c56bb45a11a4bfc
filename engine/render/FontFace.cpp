/*
 * Opens a font file at one pixel size with SDL_ttf and turns its characters into glyphs stored in
 * shared texture pages. The first request for a character measures it, renders it, trims it to its
 * inked pixels and packs it into a page; later requests return the stored result. Pages fill left
 * to right in rows, and only the last page receives new glyphs.
 */
#include "engine/render/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
constexpr int kPageSize = 512;

bool EnsureTtf() {
    // Initialisation is tried once per process; after a failure each later call logs and returns
    // false without trying again.
    static bool ready = TTF_WasInit() || TTF_Init() == 0;
    if (!ready) Debug::LogError(std::string("Fonts are not available: ") + TTF_GetError());
    return ready;
}

TTF_Font* AsFont(void* f) {
    return static_cast<TTF_Font*>(f);
}
}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file, int pixelSize, bool bold, bool italic) {
    if (!EnsureTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(file.c_str(), std::max(pixelSize, 1));
    if (!font) {
        Debug::LogWarning("Font file " + file.string() + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontStyle(font, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    std::unique_ptr<FontFace> face(new FontFace());
    face->font_ = font;
    face->pixelSize_ = pixelSize;
    face->bold_ = bold;
    face->italic_ = italic;
    face->ascent_ = float(TTF_FontAscent(font));
    face->descent_ = float(TTF_FontDescent(font));
    face->lineSkip_ = float(TTF_FontLineSkip(font));
    return face;
}

FontFace::~FontFace() {
    // Fonts must not be closed after SDL_ttf has shut down, so the handle is then left alone.
    if (font_ && TTF_WasInit()) TTF_CloseFont(AsFont(font_));
}

bool FontFace::HasGlyph(char32_t c) const {
    return TTF_GlyphIsProvided32(AsFont(font_), c) != 0;
}

float FontFace::Kerning(char32_t previous, char32_t c) const {
    if (!previous) return 0;
    return float(TTF_GetFontKerningSizeGlyphs32(AsFont(font_), previous, c));
}

const FontFace::Glyph& FontFace::GetGlyph(char32_t c) {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return it->second;
    // The entry is stored before anything can fail, so a character that cannot be measured or
    // rendered stays blank and is not tried again.
    Glyph& glyph = glyphs_[c];
    TTF_Font* font = AsFont(font_);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
    glyph.advance = float(advance);
    if (c == U' ' || c == U'\t' || c == U'\n') return glyph;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
    if (!surface) return glyph;
    SDL_LockSurface(surface);
    // The surface starts at the pen (or at the glyph when it reaches left of it) and at the ascent line.
    int x0 = surface->w, x1 = -1, y0 = surface->h, y1 = -1;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                 static_cast<std::size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // The top byte is alpha, which holds the coverage. Without any inked pixel x1 stays
            // -1, below x0, and nothing is packed.
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 >= x0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                                     static_cast<std::size_t>(y + y0) * surface->pitch);
            for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = std::uint8_t(row[x + x0] >> 24);
        }
        // Offsets run from the pen on the baseline, y down. With minx -2 and x0 0 the glyph starts
        // 2 pixels left of the pen; with y0 4 and ascent 15 its top is at -11, above the baseline.
        glyph.offsetX = float(std::min(0, minx) + x0);
        glyph.offsetY = float(y0) - ascent_;
        Pack(glyph, alpha.data(), w, h, w);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return glyph;
}

void FontFace::Pack(Glyph& glyph, const std::uint8_t* alpha, int width, int height, int pitch) {
    if (width + 2 > kPageSize || height + 2 > kPageSize) return;  // larger than a page: not drawn
    // The row is wrapped before the page is checked, because wrapping moves penY_. A glyph 20 wide
    // fits at penX_ 490 (511 in all) but at 492 would need 513, so it starts a new row. One texel
    // stays free around each glyph.
    if (pages_.empty() || penX_ + width + 1 > kPageSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (pages_.empty() || penY_ + height + 1 > kPageSize) {
        pages_.push_back(Texture::Create(kPageSize, kPageSize, TextureFormat::Alpha8));
        pages_.back()->SetName("glyphs");
        penX_ = 1;
        penY_ = 1;
        rowHeight_ = 0;
    }
    Texture& page = *pages_.back();
    std::uint8_t* raw = page.rawData();
    // Bitmap rows run down; texture rows run up.
    for (int y = 0; y < height; ++y) {
        // With height 10 and penY_ 1, bitmap row 0 goes to texture row 10 and row 9 to row 1.
        const int ty = penY_ + height - 1 - y;
        std::copy(alpha + static_cast<std::size_t>(y) * pitch, alpha + static_cast<std::size_t>(y) * pitch + width,
                  raw + static_cast<std::size_t>(ty) * kPageSize + penX_);
    }
    page.Apply(penX_, penY_, width, height);
    // The glyph refers to a page held in pages_, so it must not be used after the face is gone.
    glyph.texture = &page;
    glyph.texels = Rect(float(penX_), float(penY_), float(width), float(height));
    glyph.width = width;
    glyph.height = height;
    penX_ += width + 1;
    rowHeight_ = std::max(rowHeight_, height);
}

}  // namespace engine
