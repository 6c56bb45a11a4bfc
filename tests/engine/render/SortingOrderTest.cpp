/*
 * Renders small scenes and reads pixels back to check which of several overlapping things ends up
 * on top. Squares share one sprite and all cover the middle of the screen, so the colour of the
 * centre pixel tells which was drawn last. Tests build objects with Square and MakeCamera, then
 * call Centre, which renders a new frame and returns that pixel. The tests cover sorting layers,
 * orders, distance and hierarchy, then sorting groups, then several cameras and a canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

const Color kRed = Color::red(), kBlue = Color::blue();

// Framebuffer bytes round colours to 1/255.
::testing::AssertionResult Near(Color actual, Color expected) {
    // The margin is about 0.0078. Rounding to a byte moves a channel by at most half a step, about
    // 0.002, so a correct colour passes while one three steps off fails. Alpha is compared as
    // well.
    const float e = 2.0f / 255.0f;
    if (std::fabs(actual.r - expected.r) < e && std::fabs(actual.g - expected.g) < e &&
        std::fabs(actual.b - expected.b) < e && std::fabs(actual.a - expected.a) < e)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ") instead of (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

// One world unit per pixel; every square is 40 units wide and centred on the screen's centre.
class SortingOrderTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene("Sorting");
        // Added after the default layer, so it sorts above it; squares that name "Front" rely on
        // this having run.
        SortingLayer::Add("Front");
        auto texture = Texture::Create(1, 1);
        texture->Fill(Color::white());
        texture->Apply();
        // At 1/40 pixel per unit the single texel becomes 40 units wide, and the middle pivot
        // makes it reach 20 units to each side of its position.
        square = Sprite::Create(texture, Rect(0, 0, 1, 1), {0.5f, 0.5f}, 1.0f / 40.0f);
        camera = MakeCamera("Main", 0, -1);
    }
    // The orthographic size is half the view height, so 480 shows 960 units on a screen 960 pixels
    // high. A mask of -1 has every bit set and so draws all layers.
    Camera* MakeCamera(const std::string& name, float depth, int mask) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<Camera>();
        cam->SetOrthographicSize(480);
        cam->SetDepth(depth);
        cam->SetCullingMask(mask);
        cam->SetBackgroundColor(Color::black());
        return cam;
    }
    // Without a parent the square goes to the root of the scene. Creation order becomes hierarchy
    // order, so the order of calls matters wherever the other sorting keys tie.
    SpriteRenderer* Square(const std::string& name, Color color, Transform* parent = nullptr, int order = 0,
                           const std::string& layer = "Default") {
        auto* r = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        r->SetSprite(square);
        r->SetColor(color);
        r->SetSortingOrder(order);
        r->SetSortingLayerName(layer);
        return r;
    }
    // Renders on each call, so changes made since the last call count. The pixel (270, 480) is the
    // middle of a 540 by 960 screen.
    Color Centre() {
        RenderSystem::Get().RenderFrame();
        return RenderSystem::Get().framebuffer().GetPixel(270, 480);
    }
    std::shared_ptr<Sprite> square;
    Camera* camera = nullptr;
};

}  // namespace

TEST_F(SortingOrderTest, LayerThenOrderThenDistanceThenHierarchyDecide) {
    struct Case {
        const char* name;
        std::function<void()> build;
        Color onTop;
    };
    const Case cases[] = {
        {"a later layer beats a higher order",
         [&] {
             // The expected winner is created first, so creation order alone would give blue and
             // the case would fail.
             Square("red", kRed, nullptr, 0, "Front");
             Square("blue", kBlue, nullptr, 10);
         },
         kRed},
        {"a higher order beats creation order",
         [&] {
             Square("red", kRed, nullptr, 2);
             Square("blue", kBlue, nullptr, 1);
         },
         kRed},
        {"the later sibling is on top",
         [&] {
             auto* p = GameObject::Create("Parent");
             Square("red", kRed, p->transform());
             Square("blue", kBlue, p->transform());
         },
         kBlue},
        {"a moved sibling follows its new place",
         [&] {
             auto* p = GameObject::Create("Parent");
             Square("red", kRed, p->transform());
             // Blue is created last but moved to index 0, which leaves red as the later sibling.
             Square("blue", kBlue, p->transform())->transform()->SetSiblingIndex(0);
         },
         kRed},
        {"nearer the camera is on top",
         [&] {
             // The camera stands at z -10, so red is 9 units away and blue 10. Blue comes later in
             // the hierarchy, so only distance can put red on top.
             Square("red", kRed)->transform()->SetPosition({0, 0, -1});
             Square("blue", kBlue);
         },
         kRed},
    };
    for (const Case& c : cases) {
        // Each case in a fresh scene.
        SceneRegistry::Register("Case", [&](Scene&) {
            // The loaded scene needs a camera of its own; the one from SetUp belongs to the scene
            // before it.
            camera = MakeCamera("Main", 0, -1);
            c.build();
        });
        SceneRegistry::LoadScene("Case");
        EXPECT_EQ(Centre(), c.onTop) << c.name;
    }
}

TEST_F(SortingOrderTest, SortingGroupSortsItsMembersAsOneUnit) {
    auto* group = GameObject::Create("Group");
    auto* sg = group->AddComponent<SortingGroup>();
    sg->SetSortingOrder(5);
    Square("red member", kRed, group->transform(), -100);
    Square("blue outsider", kBlue, nullptr, 0);
    EXPECT_EQ(Centre(), kRed) << "the group's order counts, not the member's";

    // At -5 the whole group falls behind the outsider's 0, even the green member with its own
    // order of 100.
    sg->SetSortingOrder(-5);
    Square("green member", Color::green(), group->transform(), 100);
    EXPECT_EQ(Centre(), kBlue);

    sg->SetSortingOrder(1);
    // Inside the group the member orders decide: green (100) over red (-100).
    EXPECT_EQ(Centre(), Color::green());
    sg->SetSortingOrder(0);
    EXPECT_EQ(Centre(), kBlue) << "a tie with the outsider goes to the later one in the hierarchy";
    sg->SetEnabled(false);
    EXPECT_EQ(Centre(), Color::green()) << "without the group green's own order 100 wins";
}

TEST_F(SortingOrderTest, CamerasDrawByDepthAndOverlayCanvasesOverEverything) {
    Square("red", kRed);
    // Takes layer 8 away from the main camera, so the effect can only come from the second one,
    // whose mask holds nothing but that layer.
    camera->SetCullingMask(~(1 << 8));
    Camera* second = MakeCamera("Effects", 1, 1 << 8);
    // Clearing only depth keeps the colours the main camera has drawn; the red square stays
    // visible around the effect.
    second->SetClearFlags(CameraClearFlags::Depth);
    SpriteRenderer* effect = Square("effect", Color::yellow());
    effect->gameObject()->SetLayer(8);
    // Half scale makes the effect 20 pixels wide, 10 to each side. The pixel 15 to the right is
    // thus outside it but still inside the red square, which reaches 20.
    effect->transform()->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_TRUE(Near(Centre(), Color::yellow()));
    EXPECT_EQ(RenderSystem::Get().framebuffer().GetPixel(270 + 15, 480), kRed) << "outside the smaller effect";

    second->SetDepth(-1);  // now drawn first, and the main camera clears over it
    EXPECT_EQ(Centre(), kRed);

    auto* canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* image = GameObject::Create<RectTransform>("Image", canvasObject->transform());
    image->AddComponent<Image>()->SetColor(Color::green());
    Step();
    EXPECT_EQ(Centre(), Color::green());
}
