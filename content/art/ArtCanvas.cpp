/*
 * Turns cairo drawings into sprites whose pixels are computed late. An ArtCanvas records what is
 * painted through cr(), and ToSprite hands that record to a texture made with CreateDrawnLater;
 * DrawnLater skips the record and passes a drawing function instead. Both meet in LaterSprite,
 * whose callback runs Rasterise to paint an image and load it into the texture. The canvas may be
 * destroyed before that happens, because the callback holds its own reference to the record.
 */
#include "content/art/ArtCanvas.h"

#include <cairo.h>

#include <vector>

#include "engine/render/Texture.h"

namespace content {
namespace {

// Paints with draw on a clear cairo image of the texture's size and loads the result into the
// texture (straight alpha, rows from the bottom).
void Rasterise(engine::Texture& texture, const std::function<void(cairo_t*)>& draw) {
    const int width = texture.width(), height = texture.height();
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(image);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    draw(cr);
    cairo_destroy(cr);
    // Pending drawing must reach the image memory before its bytes are read directly.
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    // If cairo could not make the image, data is null, the loop is skipped and a fully transparent
    // texture is loaded.
    for (int y = 0; y < height && data; ++y) {
        // Cairo rows run down; texture rows run up.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        std::uint8_t* out = &rgba[static_cast<std::size_t>(height - 1 - y) * width * 4];
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            // Cairo stores colour already multiplied by alpha, so this divides it out again,
            // rounding to nearest. With a = 128 and c = 64 it gives (16320 + 64) / 128 = 128. Zero
            // alpha gives 0 and avoids dividing by zero.
            auto straight = [a](std::uint32_t c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            out[x * 4 + 0] = straight((p >> 16) & 0xFF);
            out[x * 4 + 1] = straight((p >> 8) & 0xFF);
            out[x * 4 + 2] = straight(p & 0xFF);
            out[x * 4 + 3] = static_cast<std::uint8_t>(a);
        }
    }
    cairo_surface_destroy(image);
    texture.LoadRawTextureData(rgba);
}

std::shared_ptr<engine::Sprite> LaterSprite(int width, int height, std::function<void(cairo_t*)> draw,
                                            const std::string& name, float pixelsPerUnit, engine::Vector2 pivot,
                                            engine::SpriteBorder border) {
    auto texture =
        engine::Texture::CreateDrawnLater(width, height, engine::TextureFormat::RGBA32,
                                          [draw = std::move(draw)](engine::Texture& t) { Rasterise(t, draw); });
    texture->SetName(name);
    // Art is mostly drawn smaller than it is painted, at a few sizes.
    texture->SetScaledCopies(true);
    auto sprite =
        engine::Sprite::Create(texture, engine::Rect(0, 0, float(width), float(height)), pivot, pixelsPerUnit, border);
    sprite->SetName(name);
    return sprite;
}

}  // namespace

ArtCanvas::ArtCanvas(int width, int height) : width_(width), height_(height) {
    const cairo_rectangle_t extents{0, 0, static_cast<double>(width), static_cast<double>(height)};
    surface_ = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    cr_ = cairo_create(surface_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

ArtCanvas::~ArtCanvas() {
    // The context goes first, then the canvas's own reference to the surface; a sprite not yet
    // rasterised keeps the record alive through the reference taken in ToSprite.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::shared_ptr<engine::Sprite> ArtCanvas::ToSprite(const std::string& name, float pixelsPerUnit, engine::Vector2 pivot,
                                                    engine::SpriteBorder border) const {
    // The record is shared by the texture's drawing until it has run.
    std::shared_ptr<cairo_surface_t> record(cairo_surface_reference(surface_), cairo_surface_destroy);
    return LaterSprite(
        width_, height_,
        [record](cairo_t* cr) {
            cairo_set_source_surface(cr, record.get(), 0, 0);
            cairo_paint(cr);
        },
        name, pixelsPerUnit, pivot, border);
}

std::shared_ptr<engine::Sprite> ArtCanvas::DrawnLater(int width, int height, std::function<void(cairo_t*)> draw,
                                                      const std::string& name, float pixelsPerUnit) {
    // Centre pivot and no border, matching the defaults of ToSprite.
    return LaterSprite(width, height, std::move(draw), name, pixelsPerUnit, {0.5f, 0.5f}, {});
}

}  // namespace content
