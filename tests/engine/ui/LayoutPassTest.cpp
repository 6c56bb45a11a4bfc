/*
 * Checks when the UI lays itself out again and when it leaves a still canvas alone. A counting
 * component sits under the canvas and is called once per pass that reaches it; the tests let the
 * layout settle, note the count, make one change, and see whether the count rises. Text edits and
 * children of a layout group must cause a pass, while free rectangles and fades must not. The last
 * tests check that a button notices its group's state and that scene structure changes are tracked
 * only for objects holding UI.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

// Counts the layout passes that reach its object.
class PassCounter : public Component, public ILayoutController {
public:
    // Does no layout work, so counting cannot itself alter the layout under test.
    void SetLayout() override { ++passes; }
    int passes = 0;
};

class LayoutPassTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas("Canvas");
        // Placed directly under the canvas, beside the rectangles the tests add, so it sees passes
        // that those rectangles cause elsewhere on the canvas.
        counter = MakeRect("Counter", canvas->transform(), 0, 0, 10, 10)->gameObject()->AddComponent<PassCounter>();
        Step(3);
    }
    // Steps until the layout has settled, then returns the passes seen.
    int Settle() {
        // The count is a baseline to compare with; its absolute value depends on how many passes
        // the set-up needed and is not checked.
        Step(3);
        return counter->passes;
    }
    Canvas* canvas = nullptr;
    PassCounter* counter = nullptr;
};

TEST_F(LayoutPassTest, AStillCanvasIsNotLaidOutAgainAndATextChangeIs) {
    RectTransform* label = MakeRect("Label", canvas->transform(), 20, 20, 10, 30);
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetText("Hi");
    // From here the width comes from the text and no longer from the 10 units given at creation.
    label->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    const int settled = Settle();
    const float shortWidth = label->rect().width;
    EXPECT_GT(shortWidth, 0);
    Step(10);
    EXPECT_EQ(counter->passes, settled) << "nothing changed, so no pass ran";

    text->SetText("Hi");
    Step(2);
    EXPECT_EQ(counter->passes, settled) << "the same text is no change";

    text->SetText("Hello, a much longer line");
    // A single step, so the pass and the new width must both arrive in the very next frame.
    Step(1);
    EXPECT_GT(counter->passes, settled);
    // The new line has 25 characters against 2, so a factor of 3 holds with plenty of room for
    // differing glyph widths.
    EXPECT_GT(label->rect().width, shortWidth * 3) << "the fitter followed the new text in the next frame";
    const int afterText = Settle();
    Step(10);
    EXPECT_EQ(counter->passes, afterText);
}

TEST_F(LayoutPassTest, AMovedChildOfAGroupGoesBackAndAMovedFreeRectangleStays) {
    RectTransform* column = MakeRect("Column", canvas->transform(), 100, 100, 200, 300);
    column->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* row = MakeRect("Row", column, 0, 0, 50, 40);
    RectTransform* free = MakeRect("Free", canvas->transform(), 400, 400, 50, 50);
    int settled = Settle();
    // Read after settling, so this is the place the group chose and not the one passed to
    // MakeRect.
    const Vector2 placed = row->anchoredPosition();

    free->SetAnchoredPosition({420, 410});
    Step(2);
    EXPECT_EQ(counter->passes, settled) << "a rectangle that no group places needs no pass";
    EXPECT_EQ(free->anchoredPosition(), Vector2(420, 410));

    row->SetAnchoredPosition(placed + Vector2(30, -25));
    Step(1);
    EXPECT_GT(counter->passes, settled);
    EXPECT_EQ(row->anchoredPosition(), placed) << "the group put its child back";

    // Taken anew, because putting the row back has already raised the count.
    settled = Settle();
    row->gameObject()->SetActive(false);
    MakeRect("Row2", column, 0, 0, 50, 40);
    Step(1);
    EXPECT_GT(counter->passes, settled) << "a child switched off and one added change the layout";
}

TEST_F(LayoutPassTest, FadesRunWithoutLayoutPassesAndWaitWhileTheirObjectIsOff) {
    Image* shown = MakeImage("Shown", canvas->transform(), 0, 0, 50, 50);
    RectTransform* panel = MakeRect("Panel", canvas->transform(), 100, 0, 100, 100);
    Image* hidden = MakeImage("Hidden", panel, 0, 0, 50, 50);
    // Switched off before the fades start, so the hidden image's fade begins under an inactive
    // parent.
    panel->gameObject()->SetActive(false);
    const int settled = Settle();

    shown->CrossFadeAlpha(0, 0.5f, true);
    hidden->CrossFadeAlpha(0, 0.5f, true);
    StepSeconds(0.25f);
    EXPECT_NEAR(shown->canvasRendererColor().a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(hidden->canvasRendererColor().a, 1) << "a fade under an inactive object waits";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(shown->canvasRendererColor().a, 0);
    // Compared before the panel is switched on, since showing an object may itself call for
    // layout.
    EXPECT_EQ(counter->passes, settled) << "fades are no layout change";

    panel->gameObject()->SetActive(true);
    // Covers the full 0.5 s: none of the hidden fade had run while the panel was off, so the time
    // spent waiting must not have been counted.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(hidden->canvasRendererColor().a, 0) << "and goes on once it is shown";
}

TEST_F(LayoutPassTest, AButtonShowsItsGroupTurningNonInteractableWithNoOtherChange) {
    RectTransform* panel = MakeRect("Panel", canvas->transform(), 0, 0, 200, 200);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    Image* face = MakeImage("Button", panel, 10, 10, 100, 100);
    auto* button = face->gameObject()->AddComponent<Button>();
    Settle();
    EXPECT_NEAR(face->canvasRendererColor().a, button->colors().normalColor.a, 0.01f);

    // Only the group above the button changes; the button gets no event and no setting of its own.
    // The ten frames give its colour time to arrive.
    group->SetInteractable(false);
    Step(10);
    EXPECT_NEAR(face->canvasRendererColor().a, button->colors().disabledColor.a, 0.01f);
    group->SetInteractable(true);
    Step(10);
    EXPECT_NEAR(face->canvasRendererColor().a, button->colors().normalColor.a, 0.01f);
}

// A world object counts as part of a UI tree while it holds a UI rectangle, and no longer once the
// rectangle has left it.
TEST_F(LayoutPassTest, AWorldObjectTouchesTheUiTreesOnlyWhileItHoldsARectangle) {
    auto* holder = GameObject::Create("Holder");
    auto* other = GameObject::Create("Other");
    // Switches an object off and on again and tells whether the structure counter moved. The
    // object ends up active as before, so the check can be repeated on it.
    auto structureMovesWhenSwitched = [](GameObject* object) {
        const auto before = SceneChanges::structure();
        object->SetActive(false);
        object->SetActive(true);
        return SceneChanges::structure() != before;
    };
    EXPECT_FALSE(structureMovesWhenSwitched(holder));
    RectTransform* rect = MakeRect("Rect", holder->transform(), 0, 0, 10, 10);
    EXPECT_TRUE(structureMovesWhenSwitched(holder));
    // The rectangle changes owner, so the old parent must stop counting as UI and the new one must
    // start, with no frame stepped in between.
    rect->SetParent(other->transform(), false);
    EXPECT_FALSE(structureMovesWhenSwitched(holder));
    EXPECT_TRUE(structureMovesWhenSwitched(other));
    // Removes the rectangle at once; a delayed destroy would leave it in place for the check that
    // follows without a step.
    Object::DestroyImmediate(rect->gameObject());
    EXPECT_FALSE(structureMovesWhenSwitched(other));
}

}  // namespace
