#include <gtest/gtest.h>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

RenderVertex V(float x, float y, Color c = Color::white(), float u = 0, float v = 0) {
    return {x, y, u, v, c};
}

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
    EXPECT_EQ(covered, 4 * 2);
    ExpectColor(target, 2, 3, Color::red());
    ExpectColor(target, 5, 4, Color::red());
    ExpectColor(target, 6, 4, Color::black());
    ExpectColor(target, 2, 5, Color::black());
}

TEST_F(SoftwareRendererTest, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    // Half-transparent white over black: a pixel drawn twice would be lighter than 0.5.
    const Color half(1, 1, 1, 0.5f);
    const RenderVertex a = V(1, 1, half), b = V(14, 2, half), c = V(13, 14, half), d = V(2, 12, half);
    const RenderVertex tris[6] = {a, b, c, a, c, d};
    target.DrawTriangles(tris, 6, {});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_LE(target.GetPixel(x, y).r, 0.52f) << x << "," << y;
    ExpectColor(target, 7, 7, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(SoftwareRendererTest, ClipRectangleLimitsDrawing) {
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
    state.sampleClamp = {0, 0, 2, 2};
    const Color tint(1, 1, 1, 1);
    const RenderVertex q[4] = {V(0, 0, tint, 0, 1), V(16, 0, tint, 0.5f, 1), V(16, 16, tint, 0.5f, 0),
                               V(0, 16, tint, 0, 0)};
    target.DrawQuad(q, state);
    for (int x = 0; x < 16; ++x) EXPECT_LT(target.GetPixel(x, 8).b, 0.01f) << x;
    ExpectColor(target, 15, 8, Color::red());

    // Half-alpha green tint on a white texel: half green over black.
    Texture white(1, 1);
    white.Fill(Color::white());
    white.Apply();
    state.texture = &white;
    state.sampleClamp = {};
    const Color green(0, 1, 0, 0.5f);
    const RenderVertex q2[4] = {V(0, 0, green), V(4, 0, green), V(4, 4, green), V(0, 4, green)};
    target.DrawQuad(q2, state);
    ExpectColor(target, 1, 1, Color(0.5f, 0.5f, 0, 1));
}

TEST_F(SoftwareRendererTest, StencilMaskLimitsLaterDrawsToItsShapeAndIsUndone) {
    DrawState write;
    write.stencil = StencilMode::Increment;
    write.colorWrite = false;
    Quad(4, 4, 8, 8, Color::white(), write);
    ExpectColor(target, 5, 5, Color::black());  // the mask graphic itself was hidden

    DrawState inside;
    inside.stencil = StencilMode::Test;
    inside.stencilRef = 1;
    Quad(0, 0, 16, 16, Color::red(), inside);
    ExpectColor(target, 5, 5, Color::red());
    ExpectColor(target, 2, 2, Color::black());

    DrawState undo;
    undo.stencil = StencilMode::Decrement;
    Quad(4, 4, 8, 8, Color::white(), undo);
    for (int i = 0; i < 16 * 16; ++i) ASSERT_EQ(target.stencil()[i], 0) << i;
}

TEST_F(SoftwareRendererTest, DegenerateAndFarAwayGeometryIsHarmless) {
    const RenderVertex flat[3] = {V(0, 0), V(5, 5), V(10, 10)};
    target.DrawTriangles(flat, 3, {});
    const RenderVertex huge[3] = {V(-1e30f, -1e30f, Color::red()), V(1e30f, -1e30f, Color::red()),
                                  V(0, 1e30f, Color::red())};
    target.DrawTriangles(huge, 3, {});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const RenderVertex broken[3] = {V(nan, 0), V(3, 3), V(0, 5)};
    target.DrawTriangles(broken, 3, {});
    SUCCEED();  // reaching here without a crash or an out-of-range write is the point
}
