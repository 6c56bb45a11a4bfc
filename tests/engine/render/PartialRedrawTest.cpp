// The framebuffer is drawn again only where the drawing changed: after every kind of change (a
// move, a tint, a new sprite, a text, an object switched on or off, a new order, a new parent, a
// mask, a camera, a resize) the partly drawn frame equals the frame drawn afresh, pixel for
// pixel, and only the area that changed was drawn; a frame in which nothing changed draws nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

std::int64_t AreaOf(const std::vector<PixelRect>& areas) {
    std::int64_t total = 0;
    for (const PixelRect& r : areas) total += std::int64_t{r.x1 - r.x0} * (r.y1 - r.y0);
    return total;
}

// A camera over a grey background with a row of sprites (one pixel a unit, the origin at the
// screen's centre), and an overlay canvas with a panel, a masked picture and a text.
class PartialRedrawTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* go = GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(480);
        camera->SetBackgroundColor(Color(0.3f, 0.3f, 0.3f));
        // A soft 4 × 4 texture, so that bilinear sampling and alpha blending are exercised.
        texture = Texture::Create(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Color(0.25f * x, 0.25f * y, 0.8f, 0.4f + 0.15f * x));
        texture->Apply();
        sprite = Sprite::Create(texture, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 1.0f / 20.0f);  // 80 pixels wide
        other = Sprite::Create(texture, Rect(1, 1, 2, 2), {0.5f, 0.5f}, 1.0f / 30.0f);
        board = GameObject::Create("Board")->transform();
        for (int i = 0; i < 4; ++i) {
            auto* r = GameObject::Create("Piece" + std::to_string(i), board)->AddComponent<SpriteRenderer>();
            r->SetSprite(sprite);
            r->transform()->SetPosition({-150.0f + 100.0f * float(i), 100, 0});
            pieces.push_back(r);
        }
        canvas = MakeCanvas("Overlay");
        panel = MakeImage("Panel", canvas->transform(), 40, 40, 200, 120, Color(0.9f, 0.6f, 0.1f, 0.7f));
        maskImage = MakeImage("Window", canvas->transform(), 300, 40, 120, 120);
        maskImage->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
        picture = MakeImage("Picture", maskImage->transform(), -40, -40, 120, 120, Color::green());
        auto* label = MakeRect("Label", canvas->transform(), 40, 400, 300, 60);
        text = label->gameObject()->AddComponent<Text>();
        text->SetText("Score 120");
        text->SetFontSize(32);
        RenderSystem::Get().RenderFrame();
    }

    // Draws the frame as the render system does (partly), and checks it against a fresh drawing.
    void ExpectFrameAsDrawnAfresh(const std::string& what) {
        RenderSystem& rs = RenderSystem::Get();
        rs.RenderFrame();
        const SoftwareRenderer fresh = rs.RenderAfresh();
        const SoftwareRenderer& drawn = rs.framebuffer();
        ASSERT_EQ(drawn.width(), fresh.width()) << what;
        ASSERT_EQ(drawn.height(), fresh.height()) << what;
        int differing = 0;
        for (int i = 0; i < drawn.width() * drawn.height(); ++i)
            if (drawn.pixels()[i] != fresh.pixels()[i]) ++differing;
        EXPECT_EQ(differing, 0) << what << ": pixels that differ from a fresh drawing";
    }

    Camera* camera = nullptr;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite, other;
    Transform* board = nullptr;
    std::vector<SpriteRenderer*> pieces;
    Canvas* canvas = nullptr;
    Image* panel = nullptr;
    Image* maskImage = nullptr;
    Image* picture = nullptr;
    Text* text = nullptr;
};

}  // namespace

TEST_F(PartialRedrawTest, EveryKindOfChangeDrawsTheFrameAFreshDrawingGives) {
    struct Change {
        std::string what;
        std::function<void()> apply;
        // The most pixels the change may draw again (a fifth of the screen when it is local).
        bool local;
    };
    const std::vector<Change> changes = {
        {"a sprite moved by a fraction of a pixel",
         [&] {
             pieces[1]->transform()->Translate({0.37f, -0.61f, 0});
         },
         true},
        {"a sprite tinted", [&] { pieces[2]->SetColor(Color(1, 0.2f, 0.2f, 0.9f)); }, true},
        {"a sprite given another picture", [&] { pieces[0]->SetSprite(other); }, true},
        {"a sprite switched off", [&] { pieces[3]->SetEnabled(false); }, true},
        {"a sprite switched on", [&] { pieces[3]->SetEnabled(true); }, true},
        {"an object deactivated", [&] { pieces[1]->gameObject()->SetActive(false); }, true},
        {"an object activated", [&] { pieces[1]->gameObject()->SetActive(true); }, true},
        {"overlapping sprites re-ordered",
         [&] {
             pieces[2]->transform()->SetPosition({-90, 100, 0});  // over piece 1
             pieces[1]->SetSortingOrder(5);
         },
         true},
        {"the order put back", [&] { pieces[1]->SetSortingOrder(0); }, true},
        {"a sprite re-parented under a moved parent",
         [&] {
             auto* holder = GameObject::Create("Holder")->transform();
             holder->SetPosition({0, -200, 0});
             pieces[0]->transform()->SetParent(holder, false);
         },
         true},
        {"a sprite destroyed", [&] { Object::DestroyImmediate(pieces[3]->gameObject()); }, true},
        {"a texture's pixels changed",
         [&] {
             texture->SetPixel(0, 0, Color::red());
             texture->Apply();
         },
         false},
        {"a UI panel faded", [&] { panel->SetColor(Color(0.2f, 0.6f, 0.9f, 0.5f)); }, true},
        {"a canvas group's alpha", [&] { panel->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.3f); }, true},
        {"a masked picture moved",
         [&] {
             picture->transform()->Translate({25, 10, 0});
         },
         true},
        {"the mask moved over the panel",
         [&] {
             maskImage->transform()->Translate({-150, 20, 0});
         },
         true},
        {"a text changed", [&] { text->SetText("Score 12040"); }, true},
        {"a UI element re-ordered over another",
         [&] { panel->transform()->SetSiblingIndex(canvas->transform()->childCount() - 1); }, true},
        {"the camera moved",
         [&] {
             camera->transform()->Translate({12.5f, -3, 0});
         },
         false},
        {"the camera's background", [&] { camera->SetBackgroundColor(Color(0.1f, 0.2f, 0.1f)); }, false},
        {"the screen resized", [&] { Screen::SetResolution(480, 800); }, false},
    };
    RenderSystem& rs = RenderSystem::Get();
    const std::int64_t screen = std::int64_t{rs.width()} * rs.height();
    for (const Change& change : changes) {
        change.apply();
        ExpectFrameAsDrawnAfresh(change.what);
        if (change.local) {
            EXPECT_LT(AreaOf(rs.changedAreas()) * 5, screen) << change.what << " drew too much";
        }
        EXPECT_GT(AreaOf(rs.changedAreas()), 0) << change.what << " drew nothing";
        rs.RenderFrame();
        EXPECT_TRUE(rs.changedAreas().empty()) << "after " << change.what << ", a frame with no change drew";
    }
}

TEST_F(PartialRedrawTest, StillFramesDrawNothingAndSteppedChangesDrawOnlyWhereTheyAre) {
    RenderSystem& rs = RenderSystem::Get();
    rs.SetRenderEveryFrame(true);
    Step(3);
    EXPECT_TRUE(rs.changedAreas().empty());
    EXPECT_TRUE(rs.renderedThisFrame()) << "a still frame still counts as drawn";

    // A sprite sliding across another over frames: only the pixels around it are drawn again
    // (the changed areas are kept in tiles of 16 pixels, which may add up to 32 in each direction).
    for (int frame = 0; frame < 12; ++frame) {
        pieces[0]->transform()->Translate({7.3f, 1.1f, 0});
        Step();
        ASSERT_EQ(rs.changedAreas().size(), 1u);
        const PixelRect& area = rs.changedAreas().front();
        EXPECT_LE(area.x1 - area.x0, 80 + 9 + 32) << "the sprite's width and its step";
        EXPECT_LE(area.y1 - area.y0, 80 + 3 + 32);
        ExpectFrameAsDrawnAfresh("frame " + std::to_string(frame) + " of the slide");
    }
    // Changes far apart draw apart.
    pieces[0]->SetColor(Color::red());
    panel->SetColor(Color::blue());
    Step();
    EXPECT_EQ(rs.changedAreas().size(), 2u);
    EXPECT_LT(AreaOf(rs.changedAreas()), (80 + 32) * (80 + 32) + (200 + 32) * (120 + 32));
    ExpectFrameAsDrawnAfresh("two changes far apart");

    // Drawing that has settled is kept under the changing parts; when it changes at last, it is
    // drawn again where it was.
    for (int frame = 0; frame < 120; ++frame) {
        pieces[3]->transform()->Translate({frame % 2 ? 1.5f : -1.5f, 0, 0});
        Step();
    }
    ExpectFrameAsDrawnAfresh("the last sprite jiggling over settled ones");
    pieces[1]->SetColor(Color(0.2f, 1, 0.4f, 0.7f));
    pieces[3]->transform()->Translate({-60, -10, 0});  // over the settled ones
    Step();
    ExpectFrameAsDrawnAfresh("a settled sprite tinted");
    camera->SetBackgroundColor(Color(0.5f, 0.1f, 0.1f));
    Step();
    ExpectFrameAsDrawnAfresh("the settled background changed");
}

TEST_F(PartialRedrawTest, AFadeOverTheWholeScreenAfterALocalChangeDrawsAsAFreshFrame) {
    RenderSystem& rs = RenderSystem::Get();
    rs.SetRenderEveryFrame(true);
    // Everything settles into the layer; then a settled sprite low in the order moves, which leaves
    // the layer stale where it was, and a curtain over the whole screen fades in and out while the
    // sprite keeps still and while it moves again.
    Step(60);
    pieces[0]->transform()->Translate({30, -20, 0});
    Step();
    ExpectFrameAsDrawnAfresh("a settled sprite moved");
    Image* curtain =
        MakeImage("Curtain", canvas->transform(), 0, 0, float(rs.width()), float(rs.height()), Color(0, 0, 0, 0.05f));
    for (int frame = 0; frame < 16; ++frame) {
        const float alpha = frame < 8 ? 0.1f * float(frame + 1) : 0.1f * float(16 - frame);
        curtain->SetColor(Color(0.1f, 0.05f, 0.2f, alpha));
        if (frame == 5) pieces[1]->transform()->Translate({-12, 8, 0});
        if (frame == 11) panel->SetColor(Color(0.3f, 0.9f, 0.2f, 0.6f));
        Step();
        ExpectFrameAsDrawnAfresh("frame " + std::to_string(frame) + " of the fade");
    }
}
