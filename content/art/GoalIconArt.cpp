/*
 * Turns a sprite of any shape into a square goal icon, or hands back one that already fits. The
 * drawing is put off in a callback that copies the source's texels into a temporary cairo image
 * and paints it scaled onto the icon.
 */
#include "content/art/GoalIconArt.h"

#include <cairo.h>

#include <algorithm>

#include "content/art/ArtCanvas.h"
#include "engine/render/Texture.h"

namespace content {

std::shared_ptr<engine::Sprite> GoalIconArt::Fit(const std::string& name,
                                                 const std::shared_ptr<engine::Sprite>& source) {
    // Without a source or its texture there is nothing to read, so the caller must expect null.
    if (!source || !source->texture()) return nullptr;
    const engine::Rect r = source->rect();
    if (r.width == kSize && r.height == kSize) return source;
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    if (w <= 0 || h <= 0) return nullptr;
    // The source is read only when the icon's own pixels are first needed.
    return ArtCanvas::DrawnLater(
        kSize, kSize,
        [source, r, w, h](cairo_t* cr) {
            // The source's texels as a cairo image: premultiplied, top row first.
            const engine::Texture& texture = *source->texture();
            cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            unsigned char* data = cairo_image_surface_get_data(image);
            const int stride = cairo_image_surface_get_stride(image);
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
                for (int x = 0; x < w; ++x) {
                    // Texture rows count from the bottom, so row 0 of the image reads the rect's
                    // last row.
                    const engine::Color c =
                        texture.GetPixel(static_cast<int>(r.x) + x, static_cast<int>(r.y) + h - 1 - y);
                    auto channel = [&c](float v) { return static_cast<std::uint32_t>(v * c.a * 255 + 0.5f); };
                    row[x] = static_cast<std::uint32_t>(c.a * 255 + 0.5f) << 24 | channel(c.r) << 16 |
                             channel(c.g) << 8 | channel(c.b);
                }
            }
            cairo_surface_mark_dirty(image);
            // The smaller ratio fits both sides: a 256x64 source gets 0.5, becomes 128x32 and
            // moves down 48.
            const double scale = std::min(double(kSize) / w, double(kSize) / h);
            cairo_translate(cr, (kSize - w * scale) / 2, (kSize - h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, image, 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
            cairo_paint(cr);
            cairo_surface_destroy(image);
        },
        name, source->pixelsPerUnit());
}

}  // namespace content
