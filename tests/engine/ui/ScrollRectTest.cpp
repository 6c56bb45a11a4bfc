/*
 * Drives a vertical scroll view with scripted pointer input and checks where its content ends up.
 * Each test queues input, steps frames and then reads the content's position, the velocity or the
 * values its callbacks recorded. The content is 600 units longer than the view, so y() runs from 0
 * at the top end to 600 at the bottom end, while the normalized position runs the other way, from
 * 1 to 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

// A vertical list: a 300 × 400 view at (100, 100) over 1000 units of content.
class ScrollRectTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage("View", canvas->transform(), 100, 100, 300, 400);
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content =
            static_cast<RectTransform*>(GameObject::Create<RectTransform>("Content", view->transform())->transform());
        content->SetAnchors({0, 1}, {1, 1});
        // With the pivot on the content's top edge and the anchors on the view's top, y = 0 lines
        // both edges up and a positive y moves the content up.
        content->SetPivot({0.5f, 1});
        // The anchors span the view's width, so a width delta of 0 means full width; vertically
        // they coincide, so 1000 is the height itself.
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        scroll->onValueChanged.Subscribe([this](Vector2 v) { changes.push_back(v); });
        scroll->onBeginDrag.Subscribe([this](PointerEventData&) { ++beginDrags; });
        Step();
    }
    float y() const { return content->anchoredPosition().y; }
    // Presses, moves by dy over the frames and holds there (no release).
    void Hold(float dy, int frames = 5) {
        // The pointer is in place a frame before the press, so only the moves below count as
        // dragging.
        ScriptedInput::PointerMove({250, 300});
        ScriptedInput::Wait(1);
        ScriptedInput::PointerDown({250, 300});
        for (int i = 1; i <= frames; ++i) {
            // One frame per move spreads the distance out: 150 over 5 frames gives steps of 30.
            ScriptedInput::Wait(1);
            ScriptedInput::PointerMove({250, 300 + dy * float(i) / float(frames)});
        }
        StepUntilInputDone(0);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Vector2> changes;
    int beginDrags = 0;
};

}  // namespace

TEST_F(ScrollRectTest, DragMovesTheContentWithThePointer) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    Hold(150);
    // The drag starts at the first step (30 units, past the threshold) and follows from there.
    EXPECT_NEAR(y(), 120, 0.5f);
    EXPECT_TRUE(scroll->dragging());
    EXPECT_EQ(beginDrags, 1);
    // 120 of 600 units are scrolled, which leaves 0.8.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 120.0f / 600.0f, 1e-3f);
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, scroll->verticalNormalizedPosition(), 1e-3f);
}

TEST_F(ScrollRectTest, ReleasedContentCoastsWithDecayingVelocityUntilItStops) {
    Hold(150);
    ScriptedInput::PointerUp({250, 450});
    Step(2);
    const float releasedAt = y();
    std::vector<float> speeds;
    for (int i = 0; i < 30; ++i) {
        speeds.push_back(std::fabs(scroll->velocity().y));
        Step();
    }
    EXPECT_GT(speeds.front(), 500.0f);
    for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]) << i;
    EXPECT_GT(y(), releasedAt + 50);
    RunUntil([&] { return scroll->velocity() == Vector2::zero(); }, 1200);
    // The result of RunUntil is not looked at, so the stop is asserted on its own.
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
    // It coasted into the end and was pulled back inside.
    EXPECT_LE(y(), 600.5f);
}

TEST_F(ScrollRectTest, ElasticContentStretchesLessThanTheDragAndReturnsInsideTheBounds) {
    Hold(-200);  // pulls the top of the content down into the view
    EXPECT_LT(y(), -20);
    EXPECT_GT(y(), -200);
    ScriptedInput::PointerUp({250, 100});
    Step();
    float previous = y();
    for (int i = 0; i < 90; ++i) {
        Step();
        EXPECT_GE(y(), previous - 0.01f) << "moving back, never away";
        EXPECT_LE(y(), 1.0f) << "no overshoot past the edge";
        previous = y();
    }
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEdges) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Hold(-200);
    EXPECT_NEAR(y(), 0, 0.01f);
    ScriptedInput::PointerUp({250, 100});
    Step(2);
    // Steps of 180 units: after the one that starts the drag, 720 remain, more than the 600 the
    // content can travel.
    Hold(900);
    EXPECT_NEAR(y(), 600, 0.01f);
}

TEST_F(ScrollRectTest, NormalizedPositionPlacesTheContent) {
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(y(), 600, 0.01f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(y(), 300, 0.01f);
    // A frame passes before the changes are read, so a notification sent during the update counts
    // too.
    Step();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.5f, 1e-3f);
}

TEST_F(ScrollRectTest, ScrollWheelMovesTheContentAndAPressStopsTheCoasting) {
    ScriptedInput::PointerMove({250, 300});
    ScriptedInput::Wait(1);
    ScriptedInput::Scroll({0, -40});
    StepUntilInputDone(0);
    // A wheel delta of -40 moves the content 40 units up, one for one.
    EXPECT_NEAR(y(), 40, 0.01f);

    Hold(150);
    ScriptedInput::PointerUp({250, 450});
    Step(3);
    // Without this the last check would pass even if the content had never coasted.
    ASSERT_NE(scroll->velocity(), Vector2::zero());
    ScriptedInput::PointerDown({250, 300});
    Step(2);
    EXPECT_EQ(scroll->velocity(), Vector2::zero());
}
