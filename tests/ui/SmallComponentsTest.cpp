/*
 * Tests the gradient, the button that swaps state objects and the screen-shape rules. The gradient
 * is checked twice: on a bare vertex list with no scene, and through a letter drawn by the
 * software renderer and read back from the framebuffer. The second way also proves that the text
 * mesh uses the vertex order the gradient expects. Component changes are followed by a step or a
 * rendered frame before their effect is read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "tests/support/UiFixture.h"
#include "ui/ButtonActiveGameobject.h"
#include "ui/Gradient.h"
#include "ui/SupportNotchScreenCanvasScaler.h"
#include "ui/UIEffectScaler.h"

using namespace engine;

namespace {

Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// Rounds to nearest rather than cutting off, so 128 / 255.0f * 255 still reads as 128 if float
// error leaves it slightly below.
int Byte(float channel) {
    return static_cast<int>(std::lround(channel * 255));
}

class SmallComponentsTest : public testing_support::UiFixture {
protected:
    // The background is black so that a pixel with red or blue in it can only come from what a
    // test draws.
    void SetUp() override {
        UiFixture::SetUp();
        GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::black());
        canvas = MakeCanvas("Canvas");
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST(GradientColours, UpperAndLowerEdgesOfEveryQuadByOffset) {
    struct Case {
        float offset;
        Color upper, lower;
    };
    const Color top = Rgb(255, 0, 0), bottom = Rgb(0, 0, 255);
    // The expected values fit a share of the top colour of offset + 0.5 above and offset - 0.5
    // below, both held within 0 to 1. Offset 0.25 gives 0.75 above, so red 191.25 rounds to 191
    // and blue 63.75 to 64; below it gives -0.25, held at 0, which is the pure bottom colour.
    const Case cases[] = {
        {0.5f, top, bottom},
        {0.0f, Rgb(128, 0, 128), bottom},  // even mix above (127.5 to even), pure bottom below
        {1.0f, top, Rgb(128, 0, 128)},
        {0.25f, Rgb(191, 0, 64), bottom},  // 0.75 of the way to the top
    };
    for (const Case& c : cases) {
        Gradient gradient;
        gradient.ChangeColor(top, bottom);
        gradient.Offset = c.offset;
        // Two quads of six vertices, so the second one shows that the pattern starts afresh per
        // quad.
        std::vector<UIVertex> quads(12);
        for (auto& v : quads) v.color = Color::white();
        gradient.ModifyVertices(quads);
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const std::size_t k = i % 6;
            // A quad is two triangles: vertices 0, 1 and 5 lie on the upper edge and 2, 3 and 4 on
            // the lower, with 5 closing the second triangle.
            const Color want = (k == 0 || k == 1 || k == 5) ? c.upper : c.lower;
            EXPECT_EQ(Byte(quads[i].color.r), Byte(want.r)) << "offset " << c.offset << " vertex " << i;
            EXPECT_EQ(Byte(quads[i].color.b), Byte(want.b)) << "offset " << c.offset << " vertex " << i;
            EXPECT_EQ(Byte(quads[i].color.a), 255);
        }
    }
}

TEST_F(SmallComponentsTest, TextMeshGivesUpperVerticesFirstAndTheGradientColoursTheGlyph) {
    RectTransform* rt = MakeRect("Moves", canvas->transform(), 100, 200, 300, 300);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetText("H");
    text->SetFontSize(220);
    text->SetColor(Color::white());
    auto* gradient = rt->gameObject()->AddComponent<Gradient>();
    gradient->ChangeColor(Color(1, 0, 0, 1), Color(0, 0, 1, 1));

    RenderSystem::Get().RenderFrame();
    VertexHelper vh;
    text->BuildMesh(vh);
    ASSERT_EQ(vh.currentVertCount(), 6u);
    const auto& v = vh.vertices();
    EXPECT_GT(v[0].position.y, v[2].position.y) << "the first vertex lies on the upper edge";
    EXPECT_EQ(v[0].position.y, v[1].position.y);
    EXPECT_EQ(v[5].position.y, v[0].position.y);
    EXPECT_EQ(v[3].position.y, v[2].position.y);
    EXPECT_EQ(v[4].position.y, v[2].position.y);

    // Drawn: the top of the letter is mostly red, its foot mostly blue.
    RenderSystem::Get().RenderFrame();
    const SoftwareRenderer& fb = RenderSystem::Get().framebuffer();
    int firstRow = -1, lastRow = -1;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) {
            const Color c = fb.GetPixel(x, y);
            // Red and blue shares of the gradient add up to 1, so a fully covered pixel passes at
            // any height, while the black background and faint glyph edges are skipped.
            if (c.r + c.b < 0.8f) continue;
            if (firstRow < 0) firstRow = y;
            lastRow = y;
        }
    ASSERT_GE(firstRow, 0);
    // The rows sampled below lie two in from either end, so the letter must be tall enough to keep
    // them well apart.
    ASSERT_GT(lastRow, firstRow + 20);
    auto rowColour = [&](int y) {
        Color sum(0, 0, 0, 0);
        for (int x = 0; x < fb.width(); ++x) {
            const Color c = fb.GetPixel(x, y);
            if (c.r + c.b < 0.8f) continue;
            sum.r += c.r;
            sum.b += c.b;
        }
        return sum;
    };
    const Color high = rowColour(firstRow + 2), low = rowColour(lastRow - 2);
    EXPECT_GT(high.r, high.b) << "upper rows lean to the top colour";
    EXPECT_GT(low.b, low.r) << "lower rows lean to the bottom colour";

    // New colours show on the next frame, though nothing else changed.
    gradient->ChangeColor(Color(0, 0, 1, 1), Color(1, 0, 0, 1));
    RenderSystem::Get().RenderFrame();
    // The lambda reads through a reference to the framebuffer and so sees the new frame. The old
    // firstRow still fits because only the colours changed, not the shape.
    const Color swapped = rowColour(firstRow + 2);
    EXPECT_GT(swapped.b, swapped.r);
}

TEST_F(SmallComponentsTest, ButtonSwapsItsNormalAndDisabledObjects) {
    RectTransform* rt = MakeRect("Buy", canvas->transform(), 10, 10, 100, 60);
    GameObject* normal = GameObject::Create("Normal", rt);
    GameObject* disabled = GameObject::Create("Disabled", rt);
    World& world = Engine::Get().world();
    // The two objects are assigned while construction is open, so the component already has them
    // when it wakes.
    world.BeginConstruction();
    auto* button = rt->gameObject()->AddComponent<ButtonActiveGameobject>();
    button->ObjNormalState = normal;
    button->ObjDisabledState = disabled;
    world.EndConstruction();
    Step(2);
    EXPECT_EQ(button->transition(), Selectable::Transition::None);
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(disabled->activeSelf());
    button->SetInteractable(false);
    Step(2);
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_TRUE(disabled->activeSelf());
    button->SetInteractable(true);
    Step(2);
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(disabled->activeSelf());

    // Missing objects are skipped.
    button->ObjNormalState = nullptr;
    button->SetInteractable(false);
    Step(2);
    // The null on the normal side must not stop the disabled side from being switched on.
    EXPECT_TRUE(disabled->activeSelf());
}

TEST(ScreenShapes, EffectScaleAndTallScreens) {
    EXPECT_FLOAT_EQ(UIEffectScaler::ScaleFor(640, 960), 1.0f);
    // The scale is short side over long side, divided by the 640:960 ratio: 0.5625 / 0.6667 =
    // 0.84375.
    EXPECT_FLOAT_EQ(UIEffectScaler::ScaleFor(1080, 1920), 0.84375f);
    EXPECT_FLOAT_EQ(UIEffectScaler::ScaleFor(1920, 1080), 0.84375f) << "either orientation";
    // The limit is a ratio of exactly 2 and counts as tall; one pixel less does not.
    EXPECT_TRUE(SupportNotchScreenCanvasScaler::IsTallScreen(1080, 2160));
    EXPECT_FALSE(SupportNotchScreenCanvasScaler::IsTallScreen(1080, 2159));
}
