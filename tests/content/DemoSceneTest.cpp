/*
 * Loads the demo scene and checks it from two sides: the colours at known places of a written
 * screenshot, and the reaction of the button and the list to scripted input. The fixture loads the
 * scene for every test, and each test steps some frames before it looks or acts. Scripted input is
 * played over several frames, so the tests run until it is idle before they read the outcome.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include "content/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

enum class Hue { Background, Red, Blue, Green, Cream };

// Only the background is held to one exact colour, within 0.02 per channel. The others are loose
// ranges, so (0.9, 0.2, 0.2) passes as Red and shading does not matter; alpha is ignored.
bool Looks(Color c, Hue hue) {
    switch (hue) {
        case Hue::Background:
            return std::fabs(c.r - 0.12f) < 0.02f && std::fabs(c.g - 0.16f) < 0.02f && std::fabs(c.b - 0.28f) < 0.02f;
        case Hue::Red:
            return c.r > 0.6f && c.g < 0.4f && c.b < 0.4f;
        case Hue::Blue:
            return c.b > 0.6f && c.r < 0.4f;
        case Hue::Green:
            return c.g > 0.45f && c.r < 0.45f && c.b < 0.45f;
        case Hue::Cream:
            return c.r > 0.9f && c.g > 0.85f && c.b > 0.7f;
    }
    return false;
}

class DemoSceneTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The scene has to be registered before it can be loaded by its name.
        content::RegisterDemoScene();
        SceneRegistry::LoadScene("Demo");
    }
};

}  // namespace

TEST_F(DemoSceneTest, ScreenshotShowsTheDemoAtKnownPlaces) {
    Step(10);
    const auto file = dataDir() / "demo.png";
    ASSERT_TRUE(Screenshot::Capture(file));

    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    // Cairo reports a failed read through the status of the surface it returns, not through a null
    // pointer.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 540);
    EXPECT_EQ(cairo_image_surface_get_height(png), 960);
    // Pixel (x, y) from the top left of the written picture.
    auto at = [&](int x, int y) {
        // The stride counts bytes, so the row offset is added to the byte pointer before the cast
        // to 32-bit pixels.
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png) +
                                                                 y * cairo_image_surface_get_stride(png));
        const std::uint32_t p = row[x];
        return Color::FromBytes((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF, p >> 24);
    };
    struct Place {
        const char* what;
        int x, y;
        Hue hue;
    };
    const Place places[] = {
        {"background, top left", 5, 5, Hue::Background},
        {"background between the pieces and the button", 30, 380, Hue::Background},
        {"red piece", 100, 230, Hue::Red},
        {"blue piece", 372, 230, Hue::Blue},
        {"button face, left of its label", 172, 450, Hue::Green},
        {"first row of the list", 100, 586, Hue::Cream},
    };
    for (const Place& p : places) {
        const Color c = at(p.x, p.y);
        EXPECT_TRUE(Looks(c, p.hue)) << p.what << ": (" << c.r << ", " << c.g << ", " << c.b << ")";
        // Unlike the loose check above, this one is exact: the file and the framebuffer must agree
        // at the same coordinates, both counted from the top left.
        EXPECT_EQ(c, RenderSystem::Get().framebuffer().GetPixel(p.x, p.y)) << p.what << ": the file is the frame";
    }
    cairo_surface_destroy(png);
}

TEST_F(DemoSceneTest, ButtonClickAndListScrollWork) {
    Step(2);
    // The same spot on the button face as in the screenshot test: 450 from the top is 510 from the
    // bottom.
    ScriptedInput::Click({172, 960 - 450});  // screen points count from the bottom
    RunUntil([] { return ScriptedInput::idle(); });
    Step();
    EXPECT_EQ(log->Count("Demo button clicked"), 1);

    // Dragging the list up scrolls its content, and it keeps coasting after the release.
    auto* content = static_cast<RectTransform*>(GameObject::Find("Canvas/Scroll View/Viewport/Content")->transform());
    ScriptedInput::Drag({270, 200}, {270, 400}, 5);
    RunUntil([] { return ScriptedInput::idle(); });
    // Read as soon as the input has ended, so that any further movement is coasting. The pointer
    // travelled 200 points, and the bound of 150 leaves some room below that.
    const float released = content->anchoredPosition().y;
    EXPECT_GT(released, 150);
    Step(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    // The count is still the 1 from the click above.
    EXPECT_EQ(log->Count("Demo button clicked"), 1) << "dragging is no click";
}

TEST_F(DemoSceneTest, AWheelNotchOverTheListScrollsItByARow) {
    Step(2);
    auto* content = static_cast<RectTransform*>(GameObject::Find("Canvas/Scroll View/Viewport/Content")->transform());
    // The pointer is brought over the list a frame ahead, so that the wheel has the list under it.
    ScriptedInput::PointerMove({270, 300});
    ScriptedInput::Wait(1);
    ScriptedInput::Scroll({0, -1});  // one notch toward the user, as the window reports it
    RunUntil([] { return ScriptedInput::idle(); });
    Step();
    // A negative notch moves the content the same way as dragging it up: y grows, here to 88.
    EXPECT_NEAR(content->anchoredPosition().y, 88, 0.01f);
}
