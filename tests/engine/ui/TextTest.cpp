/*
 * Checks text layout and drawing in two ways: by reading the text generator's lines and quads
 * after a rebuild, and by rendering a frame and measuring the lit pixels. The pixel tests rest on
 * the black background set up by the fixture, as whatever is bright enough is counted as text.
 * Measured boxes are in screen coordinates with y up, so they compare directly with the rectangles
 * given to MakeText.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextGenerator.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

struct Ink {
    int count = 0, redDominant = 0;
    // The box starts inside out, so the first lit pixel sets all four sides. If nothing is lit it
    // stays that way and checks on its position fail.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
};

// Black screen, an overlay canvas at one unit per pixel.
class TextTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->SetBackgroundColor(Color::black());
        canvas = MakeCanvas("Canvas");
    }
    // A text whose rectangle has its lower-left corner at (x, y) on the screen.
    Text* MakeText(const std::string& s, float x, float y, float w, float h, int size = 40) {
        auto* text = MakeRect("Text", canvas->transform(), x, y, w, h)->gameObject()->AddComponent<Text>();
        text->SetText(s);
        text->SetFontSize(size);
        text->SetColor(Color::white());
        return text;
    }
    // Lit pixels, in screen coordinates (y up).
    Ink Measure() {
        // A fresh frame is drawn on each call, so changes made to a text just before are included.
        RenderSystem::Get().RenderFrame();
        const SoftwareRenderer& fb = RenderSystem::Get().framebuffer();
        Ink ink;
        for (int y = 0; y < fb.height(); ++y) {
            for (int x = 0; x < fb.width(); ++x) {
                const Color c = fb.GetPixel(x, y);
                // Faint edge pixels are left out: a grey of 0.1 per channel sums to 0.3 and is
                // skipped, while pure red sums to 1 and counts.
                if (c.r + c.g + c.b < 0.6f) continue;
                ++ink.count;
                if (c.r > 0.5f && c.g < 0.3f && c.b < 0.3f) ++ink.redDominant;
                // Framebuffer rows count from the top. With a height of 960, row 0 becomes y =
                // 959.
                const int sy = fb.height() - 1 - y;
                ink.x0 = std::min(ink.x0, x);
                ink.x1 = std::max(ink.x1, x);
                ink.y0 = std::min(ink.y0, sy);
                ink.y1 = std::max(ink.y1, sy);
            }
        }
        return ink;
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(TextTest, HelloDrawsGlyphsInsideItsRectangle) {
    MakeText("Hello", 100, 400, 300, 60);
    const Ink ink = Measure();
    EXPECT_GT(ink.count, 200);
    EXPECT_GE(ink.x0, 100);
    EXPECT_LE(ink.x1, 400);
    EXPECT_GE(ink.y0, 400);
    EXPECT_LE(ink.y1, 460);
    EXPECT_LT(ink.x0, 110) << "left aligned";
    EXPECT_GT(ink.y1, 440) << "at the top";
}

TEST_F(TextTest, LongTextWrapsAtSpacesUnlessItMayOverflow) {
    Text* text = MakeText("one two three four five six seven", 20, 20, 160, 600, 30);
    // The generator is read directly here, with no frame drawn, so a rebuild follows each change
    // before its results are checked.
    text->Rebuild();
    EXPECT_GE(text->cachedTextGenerator().lineCount(), 3);
    const float wrappedHeight = text->preferredHeight();
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->Rebuild();
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 1);
    EXPECT_GT(text->preferredWidth(), 160);
    // At least three wrapped lines against one: the factor 2.5 leaves room for height that does
    // not grow exactly with the line count.
    EXPECT_GT(wrappedHeight, text->preferredHeight() * 2.5f);

    // A single word longer than the line breaks inside it.
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    // With no space to wrap at, the only way to stay within 160 units is to split the word.
    text->SetText("abcdefghijklmnopqrstuvwxyz");
    text->Rebuild();
    EXPECT_GE(text->cachedTextGenerator().lineCount(), 2);
}

TEST_F(TextTest, LinesThatDoNotFitAreTruncatedAndBestFitShrinks) {
    Text* text = MakeText("a\nb\nc\nd", 20, 20, 300, 100, 40);
    text->Rebuild();
    // Two lines fit into 100 units and a third does not.
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 2);
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    text->Rebuild();
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 4);

    text->SetVerticalOverflow(VerticalWrapMode::Truncate);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(8);
    // The upper limit lies above the 40 set before, so a smaller result comes from fitting four
    // lines into the height and not from the limit.
    text->SetResizeTextMaxSize(60);
    text->Rebuild();
    EXPECT_EQ(text->cachedTextGenerator().lineCount(), 4);
    EXPECT_LT(text->cachedTextGenerator().fontSizeUsedForBestFit(), 40);
    EXPECT_GE(text->cachedTextGenerator().fontSizeUsedForBestFit(), 8);
}

TEST_F(TextTest, RichTextColoursSpansAndHidesItsTags) {
    Text* text = MakeText("<color=#ff0000ff>Red</color> <color=#00ff00>ok</color>", 50, 400, 440, 80);
    text->Rebuild();
    // Neither the space nor the tags produce a quad.
    EXPECT_EQ(text->cachedTextGenerator().quads().size(), 5u) << "R e d o k";
    EXPECT_EQ(text->cachedTextGenerator().quads().front().color, Color::red());
    const Ink ink = Measure();
    EXPECT_GT(ink.redDominant, 50);

    text->SetSupportRichText(false);
    text->Rebuild();
    // Written out, the string has 53 visible characters, but the rectangle may not hold them all,
    // so the bound is loose.
    EXPECT_GT(text->cachedTextGenerator().quads().size(), 10u) << "tags shown as written";
    // Known tags go and their contents stay; the unknown <x> is kept as plain text.
    EXPECT_EQ(TextGenerator::StripRichText("<color=red>a</color><b>b</b> <x>"), "ab <x>");
}

TEST_F(TextTest, CentredTextSitsInTheMiddleOfItsRectangle) {
    Text* text = MakeText("Centre", 100, 300, 340, 200);
    text->SetAlignment(TextAnchor::MiddleCenter);
    const Ink ink = Measure();
    // The rectangle spans 100 to 440 across and 300 to 500 up, so its middle is (270, 400). The
    // vertical tolerance is wider because the ink of a word without descenders need not be centred
    // in its line.
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0f, 270, 4);
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0f, 400, 6);
}

TEST_F(TextTest, Utf8TextAndBrokenBytesAreHandled) {
    Text* text = MakeText("Grüße", 20, 20, 400, 80);
    text->Rebuild();
    // ü and ß take two bytes each in UTF-8: seven bytes, five glyphs.
    EXPECT_EQ(text->cachedTextGenerator().quads().size(), 5u);
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    // The bytes ff and fe never occur in valid UTF-8.
    text->SetText(std::string("a\xff\xfe") + "b");
    text->Rebuild();
    EXPECT_EQ(text->cachedTextGenerator().quads().size(), 4u) << "two replacement characters";
}

TEST_F(TextTest, TextMeshDrawsInTheWorld) {
    auto* cam = Camera::main();
    // Half the view's height is 480 units, so one world unit is one pixel and the world origin
    // lands at (270, 480), where the label is centred.
    cam->SetOrthographicSize(480);
    cam->transform()->SetPosition({0, 0, -10});
    auto* mesh = GameObject::Create("Label")->AddComponent<TextMesh>();
    mesh->SetText("World");
    mesh->SetFontSize(40);
    mesh->SetCharacterSize(10);  // one font pixel per world unit
    mesh->SetAnchor(TextAnchor::MiddleCenter);
    mesh->SetColor(Color::red());
    const Ink ink = Measure();
    EXPECT_GT(ink.redDominant, 100);
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0f, 270, 6);
    EXPECT_GT(mesh->size().x, 60);
}
