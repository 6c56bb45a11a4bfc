/*
 * Draws small pictures with the software renderer and reads the pixels back, to pin down coverage,
 * blending, clipping, texture sampling and stencil masks. Geometry is given in pixels with row 0
 * at the top, while v runs up the texture, so v = 1 goes with a sprite's top edge. The basic tests
 * compare chosen pixels with worked-out colours. The tests of span shortcuts and scaled copies
 * mostly draw the same thing in two ways and demand equal buffers. The shortcut switch is static
 * and shared by every renderer, so a test that turns it off must turn it on again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// The colour comes before u and v here, so that untextured vertices can leave the texture
// coordinates out.
RenderVertex V(float x, float y, Color c = Color::white(), float u = 0, float v = 0) {
    return {x, y, u, v, c};
}

// The default tolerance is about five steps of an 8-bit channel, which leaves room for rounding in
// blends.
void ExpectColor(const SoftwareRenderer& r, int x, int y, Color expected, float tolerance = 0.02f) {
    const Color c = r.GetPixel(x, y);
    EXPECT_NEAR(c.r, expected.r, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.g, expected.g, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.b, expected.b, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(c.a, expected.a, tolerance) << "at " << x << "," << y;
}

class SoftwareRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        target.Resize(16, 16);
        target.Clear(Color::black());
    }
    // The corners go round the rectangle in order; DrawQuad takes them as an outline, not as two
    // rows.
    void Quad(float x0, float y0, float x1, float y1, Color c, const DrawState& state = {}) {
        const RenderVertex q[4] = {V(x0, y0, c), V(x1, y0, c), V(x1, y1, c), V(x0, y1, c)};
        target.DrawQuad(q, state);
    }
    SoftwareRenderer target;
};

}  // namespace

TEST_F(SoftwareRendererTest, QuadCoversExactlyThePixelsWhoseCentresItContains) {
    Quad(2, 3, 6, 5, Color::red());
    int covered = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (target.GetPixel(x, y).r > 0.5f) ++covered;
    // Centres lie at half pixels: 2.5 to 5.5 fall between 2 and 6, giving four columns, and 3.5
    // and 4.5 between 3 and 5, giving two rows.
    EXPECT_EQ(covered, 4 * 2);
    ExpectColor(target, 2, 3, Color::red());
    ExpectColor(target, 5, 4, Color::red());
    // This pixel and the next checked lie just past the right and the bottom edge, with centres at
    // 6.5 and 5.5.
    ExpectColor(target, 6, 4, Color::black());
    ExpectColor(target, 2, 5, Color::black());
}

TEST_F(SoftwareRendererTest, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    // Half-transparent white over black: a pixel drawn twice would be lighter than 0.5.
    const Color half(1, 1, 1, 0.5f);
    const RenderVertex a = V(1, 1, half), b = V(14, 2, half), c = V(13, 14, half), d = V(2, 12, half);
    // Both triangles have the edge from a to c. A pixel on it drawn by both would reach 0.75, and
    // one drawn by neither would stay black.
    const RenderVertex tris[6] = {a, b, c, a, c, d};
    target.DrawTriangles(tris, 6, {});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_LE(target.GetPixel(x, y).r, 0.52f) << x << "," << y;
    // The centre of this pixel lies close to the shared edge, so it also shows that no gap opens
    // there.
    ExpectColor(target, 7, 7, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(SoftwareRendererTest, ClipRectangleLimitsDrawing) {
    // The right and bottom bounds are outside the clip: columns and rows 4 to 7 are open, 8 is
    // not.
    target.SetClip({4, 4, 8, 8});
    Quad(0, 0, 16, 16, Color::green());
    ExpectColor(target, 4, 4, Color::green());
    ExpectColor(target, 7, 7, Color::green());
    ExpectColor(target, 8, 8, Color::black());
    ExpectColor(target, 3, 5, Color::black());
}

TEST_F(SoftwareRendererTest, TextureIsSampledWithinItsClampAndTinted) {
    // Left half red, right half blue; a clamp to the left half never shows blue, even bilinear.
    Texture tex(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) tex.SetPixel(x, y, x < 2 ? Color::red() : Color::blue());
    tex.Apply();
    DrawState state;
    state.texture = &tex;
    // The clamp is in texels, with its right and bottom bounds excluded, so it holds the two red
    // columns.
    state.sampleClamp = {0, 0, 2, 2};
    const Color tint(1, 1, 1, 1);
    const RenderVertex q[4] = {V(0, 0, tint, 0, 1), V(16, 0, tint, 0.5f, 1), V(16, 16, tint, 0.5f, 0),
                               V(0, 16, tint, 0, 0)};
    target.DrawQuad(q, state);
    for (int x = 0; x < 16; ++x) EXPECT_LT(target.GetPixel(x, 8).b, 0.01f) << x;
    // The centre of pixel 15 falls at 15.5 / 16 * 2 = 1.94 texels, between the centres of texel 1
    // (red) and texel 2 (blue). Without the clamp, bilinear sampling would mix in about 44 percent
    // blue.
    ExpectColor(target, 15, 8, Color::red());

    // Half-alpha green tint on a white texel: half green over black.
    Texture white(1, 1);
    white.Fill(Color::white());
    white.Apply();
    state.texture = &white;
    // The clamp of the previous texture is two texels wide and would not fit this one of a single
    // texel.
    state.sampleClamp = {};
    const Color green(0, 1, 0, 0.5f);
    const RenderVertex q2[4] = {V(0, 0, green), V(4, 0, green), V(4, 4, green), V(0, 4, green)};
    target.DrawQuad(q2, state);
    // The first quad left this pixel red, so half of the red stays and half of the green is added.
    ExpectColor(target, 1, 1, Color(0.5f, 0.5f, 0, 1));
}

TEST_F(SoftwareRendererTest, StencilMaskLimitsLaterDrawsToItsShapeAndIsUndone) {
    DrawState write;
    // Raises the stencil from 0 to 1 inside the square; with colour writing off, the picture
    // itself stays as it was.
    write.stencil = StencilMode::Increment;
    write.colorWrite = false;
    Quad(4, 4, 8, 8, Color::white(), write);
    ExpectColor(target, 5, 5, Color::black());  // the mask graphic itself was hidden

    DrawState inside;
    inside.stencil = StencilMode::Test;
    // The quad covers the whole target, but its pixels pass just where the stencil holds 1, inside
    // the square.
    inside.stencilRef = 1;
    Quad(0, 0, 16, 16, Color::red(), inside);
    ExpectColor(target, 5, 5, Color::red());
    ExpectColor(target, 2, 2, Color::black());

    DrawState undo;
    // Decrementing over the same square must cover exactly the pixels that were incremented, or a
    // later mask would start from leftover counts.
    undo.stencil = StencilMode::Decrement;
    Quad(4, 4, 8, 8, Color::white(), undo);
    // A fatal assertion, so that a wrong stencil reports its first bad entry and not up to 256 of
    // them.
    for (int i = 0; i < 16 * 16; ++i) ASSERT_EQ(target.stencil()[i], 0) << i;
}

TEST_F(SoftwareRendererTest, DegenerateAndFarAwayGeometryIsHarmless) {
    // The three points lie on one line, so the area is zero and anything divided by it would not
    // be finite.
    const RenderVertex flat[3] = {V(0, 0), V(5, 5), V(10, 10)};
    target.DrawTriangles(flat, 3, {});
    // Coordinates this large do not fit an int; converting them without limiting them first is
    // undefined behaviour in C++.
    const RenderVertex huge[3] = {V(-1e30f, -1e30f, Color::red()), V(1e30f, -1e30f, Color::red()),
                                  V(0, 1e30f, Color::red())};
    target.DrawTriangles(huge, 3, {});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so a bounds check written as a plain "less than" or "greater
    // than" does not catch this vertex.
    const RenderVertex broken[3] = {V(nan, 0), V(3, 3), V(0, 5)};
    target.DrawTriangles(broken, 3, {});
    SUCCEED();  // reaching here without a crash or an out-of-range write is the point
}

// The shortcuts of the common spans draw exactly what the general bilinear path draws: sprites on
// and off the pixel grid, unscaled, minified and magnified by whole and other factors, rotated,
// tinted, under a stencil mask, one-texel sprites and solid colours, over a busy background.
TEST(SpanShortcutsTest, DrawTheSamePixelsAsTheGeneralPath) {
    auto texture = Texture::Create(8, 8);
    // The colour changes from texel to texel and some texels are fully transparent, so a sample
    // taken from the wrong place or a wrong blend shows up in the pixels.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture->SetPixel(x, y,
                              Color(0.1f * x, 0.12f * y, 0.9f - 0.1f * x, (x + y) % 5 == 0 ? 0.0f : 0.3f + 0.09f * y));
    texture->Apply();
    auto opaque = Texture::Create(1, 1);
    opaque->SetPixel(0, 0, Color(0.2f, 0.7f, 0.4f, 1));
    opaque->Apply();
    // x and y are the top-left corner before rotation. The clamp is in texels, and an empty one
    // leaves sampling unrestricted; a null texture means a solid colour.
    struct Case {
        const char* what;
        float x, y, size;  // pixels
        float degrees;
        const Texture* texture;
        Color tint;
        PixelRect clamp;
        bool masked;
    };
    // Each case differs in what a shortcut might depend on: the scale, the position on the grid,
    // rotation, tint, a clamp to one texel, opacity or a mask. A new shortcut needs its own case
    // here.
    const Case cases[] = {
        {"unscaled on the pixel grid", 3, 4, 8, 0, texture.get(), Color::white(), {}, false},
        {"unscaled off the grid", 3.4f, 4.7f, 8, 0, texture.get(), Color::white(), {}, false},
        {"minified by two", 2, 2, 4, 0, texture.get(), Color::white(), {}, false},
        {"minified by two off the grid", 2.25f, 1.5f, 4, 0, texture.get(), Color::white(), {}, false},
        {"magnified by two", 1, 1, 16, 0, texture.get(), Color::white(), {}, false},
        {"magnified by three halves", 0.5f, 2, 12, 0, texture.get(), Color::white(), {}, false},
        {"minified by eight thirds", 5, 5, 3, 0, texture.get(), Color::white(), {}, false},
        {"rotated", 4, 4, 10, 30, texture.get(), Color::white(), {}, false},
        {"tinted", 3, 4, 8, 0, texture.get(), Color(1, 0.5f, 0.25f, 0.6f), {}, false},
        {"one texel of an atlas", 2, 3, 9, 0, texture.get(), Color::white(), {5, 2, 6, 3}, false},
        {"one texel, tinted and translucent",
         2.5f,
         3.5f,
         9,
         0,
         texture.get(),
         Color(0.3f, 1, 1, 0.5f),
         {3, 3, 4, 4},
         false},
        {"an opaque one-texel texture", 1, 1, 12, 0, opaque.get(), Color::white(), {}, false},
        {"under a mask", 3, 4, 8, 0, texture.get(), Color::white(), {}, true},
        {"minified under a mask", 2, 2, 4, 0, texture.get(), Color::white(), {}, true},
        {"a solid colour", 2, 2, 11, 0, nullptr, Color(0.9f, 0.1f, 0.3f, 1), {}, false},
        {"a translucent solid colour", 2, 2, 11, 0, nullptr, Color(0.9f, 0.1f, 0.3f, 0.4f), {}, false},
    };
    auto draw = [](const Case& c, bool shortcuts) {
        // Set before anything is drawn, so the background strips go through the chosen path too.
        SoftwareRenderer::SetSpanShortcuts(shortcuts);
        SoftwareRenderer r;
        r.Resize(20, 20);
        // A busy background, so that blending shows.
        for (int i = 0; i < 20; ++i) {
            // One strip for each column, from green to red. Together they cover the whole buffer,
            // which is why no clear is needed.
            const float f = float(i) / 20.0f;
            const RenderVertex strip[4] = {
                V(float(i), 0, Color(f, 1 - f, 0.5f)), V(float(i + 1), 0, Color(f, 1 - f, 0.5f)),
                V(float(i + 1), 20, Color(f, 1 - f, 0.5f)), V(float(i), 20, Color(f, 1 - f, 0.5f))};
            r.DrawQuad(strip, DrawState{});
        }
        DrawState state;
        state.texture = c.texture;
        state.sampleClamp = c.clamp;
        if (c.masked) {
            // A triangle opening in the stencil.
            DrawState opening;
            // The slanted edges open a different stretch of pixels in each row, so masked spans
            // start and end in the middle of the sprite.
            opening.stencil = StencilMode::Increment;
            opening.colorWrite = false;
            const RenderVertex tri[3] = {V(0, 0), V(20, 3), V(4, 20)};
            r.DrawTriangles(tri, 3, opening);
            state.stencil = StencilMode::Test;
            state.stencilRef = 1;
        }
        const float rad = c.degrees * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
        // Turns a texture corner into a pixel position, rotating about the sprite's centre; dy
        // uses 0.5 - v because rows run down. With x = 3, y = 4 and size 8 the centre is (7, 8),
        // so (0, 1) lands on (3, 4), the top left.
        auto at = [&](float u, float v) {
            const float dx = (u - 0.5f) * c.size, dy = (0.5f - v) * c.size;
            return V(c.x + c.size / 2 + dx * cs - dy * sn, c.y + c.size / 2 + dx * sn + dy * cs, c.tint, u, v);
        };
        const RenderVertex quad[4] = {at(0, 1), at(1, 1), at(1, 0), at(0, 0)};
        r.DrawQuad(quad, state);
        // Put back for the tests that follow, as the switch outlives this renderer.
        SoftwareRenderer::SetSpanShortcuts(true);
        // The pixels are copied out because the renderer that owns them ends with this call.
        return std::vector<std::uint32_t>(r.pixels(), r.pixels() + 20 * 20);
    };
    for (const Case& c : cases) {
        const auto general = draw(c, false);
        const auto shortcut = draw(c, true);
        // The buffers must match bit for bit, so a shortcut has to round as the general path does;
        // there is no tolerance to hide behind.
        EXPECT_EQ(shortcut, general) << c.what;
        EXPECT_NE(std::count(general.begin(), general.end(), general[0]), 400) << c.what << " drew something";
    }
}

namespace {

// Twelve texels square in four solid quadrants: blue and white above (rows run up), red and
// green below.
std::shared_ptr<Texture> QuadrantTexture(bool copies) {
    // Twelve texels drawn on four pixels give each pixel a block of 3 by 3 texels. The colours
    // change at texel 6, the edge between two blocks, so no pixel mixes two quadrants.
    auto texture = Texture::Create(12, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            texture->SetPixel(
                x, y, y >= 6 ? (x < 6 ? Color::blue() : Color::white()) : (x < 6 ? Color::red() : Color::green()));
    texture->Apply();
    texture->SetScaledCopies(copies);
    return texture;
}

// Draws the whole texture as a square of the given size with its top-left corner at x, y, turned
// about its centre. The base state carries such things as the stencil test; its texture is
// replaced.
void DrawSprite(SoftwareRenderer& r, const Texture& texture, float x, float y, float size, float degrees = 0,
                Color tint = Color::white(), const DrawState& base = {}) {
    DrawState state = base;
    state.texture = &texture;
    const float rad = degrees * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    auto at = [&](float u, float v) {
        const float dx = (u - 0.5f) * size, dy = (0.5f - v) * size;
        return V(x + size / 2 + dx * cs - dy * sn, y + size / 2 + dx * sn + dy * cs, tint, u, v);
    };
    const RenderVertex quad[4] = {at(0, 1), at(1, 1), at(1, 0), at(0, 0)};
    r.DrawQuad(quad, state);
}

}  // namespace

TEST(ScaledCopiesTest, MinifiedArtIsDrawnOnWholePixelsFromACopyOfItsDrawnSize) {
    // Drawn three times smaller, each pixel of the sprite is one quadrant's colour exactly, in
    // the whole pixels whose centres the sprite covers, wherever it sits between them.
    const auto texture = QuadrantTexture(true);
    struct Case {
        const char* what;
        float x, y;
        Color tint;
        bool masked;
    };
    // The offsets lie on both sides of the grid, and the expected colours stay pure: art drawn
    // this way snaps to whole pixels and does not blend with its neighbours.
    const Case cases[] = {
        {"on the pixel grid", 2, 2, Color::white(), false},
        {"off the grid", 2.3f, 1.6f, Color::white(), false},
        {"off the grid the other way", 1.9f, 2.45f, Color::white(), false},
        {"tinted and translucent", 3.2f, 2.2f, Color(1, 0.5f, 0.25f, 0.6f), false},
        {"under a mask", 2, 2, Color::white(), true},
    };
    for (const Case& c : cases) {
        SoftwareRenderer r;
        r.Resize(10, 10);
        r.Clear(Color::black());
        DrawState state;
        if (c.masked) {
            // Only the left column of the sprite is open.
            DrawState opening;
            opening.stencil = StencilMode::Increment;
            opening.colorWrite = false;
            // The opening ends at x = 3 while the sprite starts at column 2, so one column of it
            // remains visible.
            const RenderVertex open[4] = {V(0, 0), V(3, 0), V(3, 10), V(0, 10)};
            r.DrawQuad(open, opening);
            state.stencil = StencilMode::Test;
            state.stencilRef = 1;
        }
        DrawSprite(r, *texture, c.x, c.y, 4, 0, c.tint, state);
        // The first pixel whose centre is not before the edge. For x = 2.3 that is ceil(1.8) = 2,
        // with its centre at 2.5; for x = 3.2 it is ceil(2.7) = 3.
        const int left = static_cast<int>(std::ceil(c.x - 0.5f)), top = static_cast<int>(std::ceil(c.y - 0.5f));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = x >= left && x < left + 4 && y >= top && y < top + 4 && (!c.masked || x < 3);
                if (!inside) {
                    // The tolerance is less than one 8-bit step, so even a faint soft edge outside
                    // the sprite fails.
                    ExpectColor(r, x, y, Color::black(), 0.001f);
                    continue;
                }
                // Each quadrant is six texels, or two drawn pixels, wide and high.
                const bool leftHalf = x - left < 2, upperHalf = y - top < 2;
                const Color q = upperHalf ? (leftHalf ? Color::blue() : Color::white())
                                          : (leftHalf ? Color::red() : Color::green());
                SCOPED_TRACE(c.what);
                // Over opaque black.
                const float a = c.tint.a;
                // The tint multiplies the texel, and alpha then scales the result, as black adds
                // nothing. The white quadrant under the tint (1, 0.5, 0.25) with alpha 0.6 gives
                // (0.6, 0.3, 0.15).
                ExpectColor(r, x, y, Color(q.r * c.tint.r * a, q.g * c.tint.g * a, q.b * c.tint.b * a, 1), 0.01f);
            }
    }
}

TEST(ScaledCopiesTest, OtherDrawsAndClippedDrawsAreAsWithoutCopies) {
    const auto withCopies = QuadrantTexture(true);
    const auto without = QuadrantTexture(false);
    struct Case {
        const char* what;
        float x, y, size, degrees;
    };
    // Copies must not alter these draws: 11 pixels for 12 texels is close to full size, 19 is
    // larger, and the third is turned.
    const Case cases[] = {
        {"near its own size (an animated scale)", 1.3f, 0.6f, 11, 0},
        {"magnified", 0.2f, 0.4f, 19, 0},
        {"rotated and minified", 3, 3, 5, 20},
    };
    auto draw = [](const Texture& texture, const Case& c, const PixelRect& clip) {
        SoftwareRenderer r;
        r.Resize(20, 20);
        r.Clear(Color::black());
        // Set after the clear, so the whole buffer is black first and pixels outside the clip have
        // a known value.
        r.SetClip(clip);
        DrawSprite(r, texture, c.x, c.y, c.size, c.degrees);
        return std::vector<std::uint32_t>(r.pixels(), r.pixels() + 20 * 20);
    };
    for (const Case& c : cases)
        EXPECT_EQ(draw(*withCopies, c, {0, 0, 20, 20}), draw(*without, c, {0, 0, 20, 20})) << c.what;

    // A minified sprite drawn within a clip draws there what it draws whole.
    const Case minified{"minified", 2.7f, 3.4f, 5, 0};
    // The sprite covers columns 3 to 7 and the clip opens 4 to 6, so it is cut on both sides. At
    // 12 / 5 = 2.4 texels a pixel, sampling that started from the clip's edge and not the sprite's
    // would pick other texels.
    const PixelRect clip{4, 2, 7, 9};
    const auto whole = draw(*withCopies, minified, {0, 0, 20, 20});
    const auto clipped = draw(*withCopies, minified, clip);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const bool in = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
            // Opaque black as it is packed in the buffer, with alpha in the highest byte.
            const std::uint32_t black = 0xFF000000u;
            // Exact equality inside the clip means clipping may leave pixels out but may not shift
            // or resample those it keeps.
            EXPECT_EQ(clipped[y * 20 + x], in ? whole[y * 20 + x] : black) << x << "," << y;
        }
}
