/*
 * Renders whole frames in software and samples single pixels to check clipping, group opacity,
 * partial fills, sorting against world objects, lines and trails. Each test places shapes at known
 * coordinates, then compares the colour at chosen points with the expected one through At() and
 * Near(). At() draws a new frame on every call, so a property can be changed between two samples
 * without further steps. The camera maps one world unit to one pixel, which lets world objects and
 * canvas images share the same arithmetic.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

// Black background; screen points count from the bottom left.
class UiDrawingTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* go = GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(480);  // one unit per pixel, origin at the screen's centre
        camera->SetBackgroundColor(Color::black());
        canvas = MakeCanvas("Canvas");
    }
    Color At(float x, float y) {
        RenderSystem::Get().RenderFrame();
        const SoftwareRenderer& fb = RenderSystem::Get().framebuffer();
        // Framebuffer rows count from the top, so y is flipped: with a height of 960, y = 0 reads
        // row 959. Fractions are cut off and the point must lie on the screen.
        return fb.GetPixel(static_cast<int>(x), fb.height() - 1 - static_cast<int>(y));
    }
    // An alpha-only texture: opaque left half, clear right half.
    std::shared_ptr<Sprite> HalfSprite() {
        auto tex = Texture::Create(8, 8, TextureFormat::Alpha8);
        // One byte per pixel, 8 × 8, all clear until the loop fills columns 0 to 3 of each row.
        std::vector<std::uint8_t> alpha(64, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 4; ++x) alpha[y * 8 + x] = 255;
        tex->LoadRawTextureData(alpha);
        // Point filtering keeps the edge between the halves sharp when the 8 pixels are stretched
        // over a large image; blending would give partly clear pixels around it.
        tex->SetFilterMode(FilterMode::Point);
        return Sprite::Create(tex);
    }
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};

// Compares colour only, not alpha. The tolerance of 0.02 is about five steps of an 8-bit channel,
// so rounding 0.5 to 128/255 still matches.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

}  // namespace

TEST_F(UiDrawingTest, MaskClipsChildrenToItsGraphicsShape) {
    Image* mask = MakeImage("Mask", canvas->transform(), 100, 100, 200, 200);
    mask->SetSprite(HalfSprite());  // an alpha-only texture tinted by the colour
    mask->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    // Positions count from the parent's lower-left corner: the child covers 50 to 350 on both axes
    // and sticks out of the mask on every side. So (60, 60) is inside the child, and only the mask
    // can make it black.
    MakeImage("Child", mask->transform(), -50, -50, 300, 300, Color::red());
    MakeImage("After", canvas->transform(), 400, 100, 50, 50, Color::green());

    EXPECT_TRUE(Near(At(150, 200), Color::red())) << "inside the opaque half";
    EXPECT_TRUE(Near(At(250, 200), Color::black())) << "the clear half hides the child";
    EXPECT_TRUE(Near(At(60, 60), Color::black())) << "outside the mask";
    EXPECT_TRUE(Near(At(420, 120), Color::green())) << "drawing after the mask is not clipped";
    const SoftwareRenderer& fb = RenderSystem::Get().framebuffer();
    // A stencil value left behind would affect later drawing, so every pixel is checked. ASSERT
    // stops at the first bad one instead of reporting hundreds of thousands.
    for (int i = 0; i < fb.width() * fb.height(); ++i) ASSERT_EQ(fb.stencil()[i], 0) << "mask undone";
}

TEST_F(UiDrawingTest, CanvasGroupAlphaMultipliesDownTheTree) {
    Image* panel = MakeImage("Panel", canvas->transform(), 0, 0, 540, 960, Color::clear());
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* inner = MakeImage("Inner", panel->transform(), 100, 100, 100, 100, Color::white());
    // White at alpha 0.5 over black gives 0.5; the second group below halves it again to 0.25, and
    // ignoring the parent leaves only its own 0.5.
    EXPECT_TRUE(Near(At(150, 150), Color(0.5f, 0.5f, 0.5f)));
    inner->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_TRUE(Near(At(150, 150), Color(0.25f, 0.25f, 0.25f)));
    inner->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_TRUE(Near(At(150, 150), Color(0.5f, 0.5f, 0.5f)));
}

TEST_F(UiDrawingTest, FilledImagesShowTheirShare) {
    Image* bar = MakeImage("Bar", canvas->transform(), 100, 100, 200, 40, Color::white());
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.5f);
    // The bar spans 100 to 300, so half of it ends at x = 200, between the two sample points.
    EXPECT_TRUE(Near(At(150, 120), Color::white()));
    EXPECT_TRUE(Near(At(250, 120), Color::black()));
    // Origin 1 fills from the right-hand end, which swaps the two samples.
    bar->SetFillOrigin(1);
    EXPECT_TRUE(Near(At(150, 120), Color::black()));
    EXPECT_TRUE(Near(At(250, 120), Color::white()));

    // No fill method is set, so this also pins the default one. The dial's centre is (400, 600);
    // the samples lie in its lower-left, lower-right and upper-left quarters.
    Image* dial = MakeImage("Dial", canvas->transform(), 300, 500, 200, 200, Color::white());
    dial->SetType(Image::Type::Filled);
    dial->SetFillAmount(0.25f);  // radial from the bottom, clockwise: the lower-left quarter
    EXPECT_TRUE(Near(At(340, 560), Color::white()));
    EXPECT_TRUE(Near(At(460, 560), Color::black()));
    EXPECT_TRUE(Near(At(340, 660), Color::black()));
}

TEST_F(UiDrawingTest, CameraCanvasSortsAmongTheWorldAndViewportsClip) {
    auto texture = Texture::Create(1, 1);
    texture->Fill(Color::white());
    texture->Apply();
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    // One pixel at 1/100 pixels per unit makes a sprite 100 units wide, covering (220, 430) to
    // (320, 530) around the screen's centre. The point (20, 20) is well outside it.
    sprite->SetSprite(Sprite::Create(texture, Rect(0, 0, 1, 1), {0.5f, 0.5f}, 1.0f / 100));
    sprite->SetColor(Color::blue());
    sprite->SetSortingOrder(2);

    Canvas* world = MakeCanvas("CameraCanvas", 1);
    world->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    MakeImage("Backdrop", world->transform(), 0, 0, 540, 960, Color::red());
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(Near(At(270, 480), Color::blue())) << "order 2 over the canvas' order 1";
    EXPECT_TRUE(Near(At(20, 20), Color::red()));
    world->SetSortingOrder(3);
    EXPECT_TRUE(Near(At(270, 480), Color::red()));

    // The viewport is now the left half of the screen, 0 to 270. The backdrop must not show at x =
    // 400, although it did fill the whole screen before.
    camera->SetRect({0, 0, 0.5f, 1});
    world->SetSortingOrder(0);
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(Near(At(400, 480), Color::black())) << "outside the camera's viewport";
}

TEST_F(UiDrawingTest, LinesDrawBetweenTheirPointsAndTrailsFade) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-200, 0, 0}, {0, 0, 0}, {0, 200, 0}});
    line->SetStartWidth(10);
    line->SetEndWidth(10);
    line->SetStartColor(Color::green());
    line->SetEndColor(Color::green());
    // World (x, y) appears at (270 + x, 480 + y). The first two samples are the middles of the two
    // segments; the third is 20 units off a line whose half width is 5.
    EXPECT_TRUE(Near(At(270 - 100, 480), Color::green()));
    EXPECT_TRUE(Near(At(270, 480 + 100), Color::green()));
    EXPECT_TRUE(Near(At(270 - 100, 480 + 20), Color::black()));

    auto* mover = GameObject::Create("Mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    for (int i = 0; i < 10; ++i) {
        mover->transform()->SetPosition({float(i) * 10, -200, 0});
        Step();
    }
    EXPECT_GT(trail->positionCount(), 5);
    // Emission stops first, so that no new points replace the ones that expire during the
    // following frames.
    trail->SetEmitting(false);
    Step(40);
    EXPECT_EQ(trail->positionCount(), 0) << "points live `time` seconds";
}
