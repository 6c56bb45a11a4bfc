#include "content/art/ArtCanvas.h"

#include <cairo.h>

#include <vector>

#include "engine/render/Texture.h"

namespace content {

ArtCanvas::ArtCanvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

ArtCanvas::~ArtCanvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::shared_ptr<engine::Sprite> ArtCanvas::ToSprite(const std::string& name, float pixelsPerUnit, engine::Vector2 pivot,
                                                    engine::SpriteBorder border) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        // Cairo rows run down; texture rows run up.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        std::uint8_t* out = &rgba[static_cast<std::size_t>(height_ - 1 - y) * width_ * 4];
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            out[x * 4 + 0] = straight((p >> 16) & 0xFF);
            out[x * 4 + 1] = straight((p >> 8) & 0xFF);
            out[x * 4 + 2] = straight(p & 0xFF);
            out[x * 4 + 3] = static_cast<std::uint8_t>(a);
        }
    }
    auto texture = engine::Texture::Create(width_, height_);
    texture->SetName(name);
    texture->LoadRawTextureData(rgba);
    auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, float(width_), float(height_)), pivot,
                                         pixelsPerUnit, border);
    sprite->SetName(name);
    return sprite;
}

}  // namespace content
