#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>

#include "content/art/ArtCanvas.h"
#include "content/art/ContentArt.h"
#include "engine/render/Texture.h"

using namespace content;

namespace {

// A shape with soft edges, a gradient and a stroke, off the centre, so that a flip, a shift or a
// lost antialiasing setting shows.
void Shape(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 40, 30);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.2, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.3, 1, 0.6);
    cairo_arc(cr, 14.3, 9.7, 8.2, 0, 6.2832);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_width(cr, 1.7);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_stroke(cr);
    cairo_rectangle(cr, 27.5, 3.25, 9, 20);
    cairo_set_source_rgba(cr, 0.2, 0.9, 0.3, 0.5);
    cairo_fill(cr);
}

// The recorded drawing, rasterised when its pixels are first read, gives exactly the pixels of
// the same drawing rasterised at once (and the texture rows run up from the bottom).
TEST(ArtCanvasTest, ARecordedDrawingGivesThePixelsOfOneDrawnAtOnce) {
    constexpr int W = 40, H = 30;
    ArtCanvas canvas(W, H);
    Shape(canvas.cr());
    const auto sprite = canvas.ToSprite("shape", 2.0f);
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->texture()->drawn());
    EXPECT_FLOAT_EQ(sprite->size().x, W / 2.0f);

    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(image);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    Shape(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    int differing = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            const engine::Color c = sprite->texture()->GetPixel(x, H - 1 - y);
            // Cairo keeps premultiplied colour, the texture straight colour: equal up to rounding.
            const bool same = static_cast<int>(c.a * 255 + 0.5f) == static_cast<int>(p >> 24) &&
                              std::fabs(c.r * c.a * 255 - float((p >> 16) & 0xFF)) <= 1.5f &&
                              std::fabs(c.g * c.a * 255 - float((p >> 8) & 0xFF)) <= 1.5f &&
                              std::fabs(c.b * c.a * 255 - float(p & 0xFF)) <= 1.5f;
            differing += same ? 0 : 1;
        }
    cairo_surface_destroy(image);
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(sprite->texture()->drawn());
}

// The catalogue is recorded, not rasterised: a sprite's size is known, its pixels are made on
// first use.
TEST(ArtCanvasTest, TheCatalogueIsRasterisedOnlyWhereItsPixelsAreUsed) {
    const auto back = ContentArt::Get("lobby_back");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->texture()->drawn());
    EXPECT_EQ(back->texture()->width(), 360);
    EXPECT_GT(back->texture()->GetPixel(180, 320).a, 0.5f);
    EXPECT_TRUE(back->texture()->drawn());
}

}  // namespace
