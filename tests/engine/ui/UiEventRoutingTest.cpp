/*
 * Checks which object receives a pointer event and in what order events arrive. Recorder
 * components append "<object>.<event>" to one global list, and the tests click, drag or move the
 * pointer and then compare the list or count its entries. Objects in a test therefore need
 * distinct names, and the list is cleared between phases so that earlier events do not count
 * again. The later tests cover events queued within one frame and how seldom a resting pointer is
 * hit-tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiFixture.h"

using namespace engine;

namespace {

// Shared by all recorders and alive for the whole test process, so SetUp empties it before each
// test.
std::vector<std::string> g_events;

// Records the pointer events it receives as "<object>.<event>".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    void OnPointerDown(PointerEventData&) override { Record("down"); }
    void OnPointerUp(PointerEventData&) override { Record("up"); }
    void OnPointerClick(PointerEventData&) override { Record("click"); }
    void OnPointerEnter(PointerEventData&) override { Record("enter"); }
    void OnPointerExit(PointerEventData&) override { Record("exit"); }
    void OnBeginDrag(PointerEventData&) override { Record("beginDrag"); }
    void OnDrag(PointerEventData&) override { Record("drag"); }
    void OnEndDrag(PointerEventData&) override { Record("endDrag"); }

private:
    // The object's name is read when the event arrives, and entries keep the order of the calls.
    void Record(const char* what) { g_events.push_back(gameObject()->name() + "." + what); }
};

// Only takes clicks, so that presses bubble past it.
class ClickRecorder : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { g_events.push_back(gameObject()->name() + ".click"); }
};

int CountOf(const std::string& event) {
    int n = 0;
    // Adds 1 for each exact match, as == binds tighter than +=. An event that never came counts 0,
    // and so does a misspelt name.
    for (const auto& e : g_events) n += e == event;
    return n;
}

class UiEventRoutingTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        g_events.clear();
    }
    PointerRecorder* Recorded(Image* image) { return image->gameObject()->AddComponent<PointerRecorder>(); }
};

}  // namespace

TEST_F(UiEventRoutingTest, TopmostTargetTakesThePressAndClick) {
    // Within a canvas the later sibling is on top; across canvases the higher sorting order is.
    Canvas* low = MakeCanvas("Low", 0);
    // This canvas sorts above Low, but its only image is at 400 to 500. The first click falls
    // through to Low, so a higher order alone wins nothing.
    Canvas* high = MakeCanvas("High", 5);
    Recorded(MakeImage("Back", low->transform(), 100, 100, 200, 200));
    Recorded(MakeImage("Front", low->transform(), 150, 150, 200, 200));
    Recorded(MakeImage("Other", high->transform(), 400, 400, 100, 100));
    // A canvas created later but sorted below must not win.
    Canvas* under = MakeCanvas("Under", -3);
    Recorded(MakeImage("Hidden", under->transform(), 0, 0, 540, 960));

    // The point lies in Back (100 to 300), Front (150 to 350) and the full-screen Hidden.
    Click({200, 200});
    EXPECT_EQ(CountOf("Front.down"), 1);
    EXPECT_EQ(CountOf("Front.click"), 1);
    // Counts cannot be negative, so a zero sum means that each of them is zero.
    EXPECT_EQ(CountOf("Back.down") + CountOf("Hidden.down") + CountOf("Hidden.click"), 0);

    g_events.clear();
    Recorded(MakeImage("OnTop", high->transform(), 150, 150, 100, 100));
    Click({200, 200});
    EXPECT_EQ(CountOf("OnTop.click"), 1);
    EXPECT_EQ(CountOf("Front.click"), 0);
}

TEST_F(UiEventRoutingTest, DisabledEventSystemSendsNothing) {
    Canvas* canvas = MakeCanvas("Canvas");
    Recorded(MakeImage("Target", canvas->transform(), 0, 0, 540, 960));
    // While the system is disabled there is no current one, and the input below must leave no
    // trace.
    eventSystem->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    Click({270, 480});
    Drag({100, 100}, {300, 300});
    EXPECT_TRUE(g_events.empty());

    eventSystem->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), eventSystem);
    Click({270, 480});
    // The list was not cleared, so exactly one click also shows that the one made while disabled
    // was not delivered late.
    EXPECT_EQ(CountOf("Target.click"), 1);
}

TEST_F(UiEventRoutingTest, PressHeldWhenTheSystemIsDisabledIsNotFinishedLater) {
    Canvas* canvas = MakeCanvas("Canvas");
    Recorded(MakeImage("Target", canvas->transform(), 0, 0, 540, 960));
    ScriptedInput::PointerDown({270, 480});
    Step(2);
    EXPECT_EQ(CountOf("Target.down"), 1);
    eventSystem->SetEnabled(false);
    // The release arrives while nobody is listening. After the system is enabled again it must not
    // complete the old press, neither with an up nor with a click.
    ScriptedInput::PointerUp({270, 480});
    Step(2);
    eventSystem->SetEnabled(true);
    Step(2);
    EXPECT_EQ(CountOf("Target.up") + CountOf("Target.click"), 0);
}

TEST_F(UiEventRoutingTest, CanvasGroupThatBlocksNoRaycastsLetsThePressThrough) {
    Canvas* canvas = MakeCanvas("Canvas");
    Recorded(MakeImage("Below", canvas->transform(), 0, 0, 540, 960));
    Image* overlay = MakeImage("Overlay", canvas->transform(), 0, 0, 540, 960);
    Recorded(overlay);
    // A new group blocks raycasts by default, so the first click still stops at the overlay.
    auto* group = overlay->gameObject()->AddComponent<CanvasGroup>();

    Click({270, 480});
    EXPECT_EQ(CountOf("Overlay.click"), 1);
    EXPECT_EQ(CountOf("Below.click"), 0);

    g_events.clear();
    group->SetBlocksRaycasts(false);
    Click({270, 480});
    EXPECT_EQ(CountOf("Overlay.click"), 0);
    EXPECT_EQ(CountOf("Below.click"), 1);
    // The pointer still rests on Below, so it counts as being over the UI although the overlay
    // lets it through.
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject());
}

TEST_F(UiEventRoutingTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* panel = MakeImage("Panel", canvas->transform(), 0, 0, 540, 960);
    // The panel handles clicks only. This tells apart a click that stops at the row from one that
    // goes on to the panel.
    panel->gameObject()->AddComponent<ClickRecorder>();
    Image* row = MakeImage("Row", panel->transform(), 0, 0, 540, 200);
    Recorded(row);
    // The icon handles nothing: its events go to the row, and no further.
    MakeImage("Icon", row->transform(), 10, 10, 50, 50);
    Click({30, 30});
    // Comparing the whole list also proves that the panel got no click: the row handled it and
    // ended the search.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Row.enter", "Row.down", "Row.up", "Row.click"}));

    // Outside the row only the panel handles the click.
    g_events.clear();
    // The row ends at y = 200. Nothing at this point handles a press, yet the click must still
    // reach the panel. Counts are compared here because leaving the row may add an exit event.
    Click({30, 500});
    EXPECT_EQ(CountOf("Panel.click"), 1);
    EXPECT_EQ(CountOf("Row.click"), 0);
}

TEST_F(UiEventRoutingTest, DragStartsOnlyBeyondTheThreshold) {
    Canvas* canvas = MakeCanvas("Canvas");
    Recorded(MakeImage("Target", canvas->transform(), 0, 0, 540, 960));

    Drag({100, 100}, {106, 100});  // within 10 pixels: still a click
    EXPECT_EQ(CountOf("Target.beginDrag"), 0);
    EXPECT_EQ(CountOf("Target.click"), 1);

    g_events.clear();
    Drag({100, 100}, {200, 100});
    EXPECT_EQ(CountOf("Target.beginDrag"), 1);
    // The number of drag events depends on how many moves the gesture is split into, so only a
    // minimum is checked, while begin and end come exactly once.
    EXPECT_GE(CountOf("Target.drag"), 1);
    EXPECT_EQ(CountOf("Target.endDrag"), 1);

    g_events.clear();
    // The same 6-pixel move as at first, but now beyond the threshold, so it becomes a drag.
    eventSystem->SetPixelDragThreshold(2);
    Drag({100, 100}, {106, 100});
    EXPECT_EQ(CountOf("Target.beginDrag"), 1);
}

TEST_F(UiEventRoutingTest, PressedButtonUnderADraggedParentGetsNoClick) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* list = MakeImage("List", canvas->transform(), 0, 0, 540, 960);
    Recorded(list);
    // Lies on the list and covers 50 to 250 across and 50 to 150 up, so the press at (100, 100)
    // hits the button and not the list directly.
    Image* buttonImage = MakeImage("Button", list->transform(), 50, 50, 200, 100);
    int clicks = 0;
    buttonImage->gameObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });

    // The button takes no drags, so the gesture bubbles to the list. Once that drag has begun, the
    // press on the button must not end in a click.
    Drag({100, 100}, {100, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(CountOf("List.beginDrag"), 1);

    // Shows that the button does respond to a plain click, so the zero above was not due to a dead
    // button.
    Click({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventRoutingTest, EnterAndExitFollowThePointer) {
    Canvas* canvas = MakeCanvas("Canvas");
    Recorded(MakeImage("A", canvas->transform(), 0, 0, 100, 100));
    Recorded(MakeImage("B", canvas->transform(), 200, 0, 100, 100));
    ScriptedInput::PointerMove({50, 50});
    // Each move gets its own frame, so the pointer is tested at every stop. The last stop, (400,
    // 400), lies outside both images.
    ScriptedInput::Wait(1);
    ScriptedInput::PointerMove({250, 50});
    ScriptedInput::Wait(1);
    ScriptedInput::PointerMove({400, 400});
    StepUntilInputDone();
    EXPECT_EQ(g_events, (std::vector<std::string>{"A.enter", "A.exit", "B.enter", "B.exit"}));
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
}

TEST_F(UiEventRoutingTest, MasksAndRaycastFlagsDecideWhatCanBeHit) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* viewport = MakeImage("Viewport", canvas->transform(), 100, 100, 100, 100);
    // Otherwise the viewport itself would be a second hit at (150, 150) and the result would not
    // contain just the item.
    viewport->SetRaycastTarget(false);
    viewport->gameObject()->AddComponent<RectMask2D>();
    // Sticks out of the mask: only its part inside can be hit.
    Recorded(MakeImage("Item", viewport->transform(), 0, 0, 300, 100));
    // Covers the whole screen as the last sibling and so lies on top. If its flag were ignored, it
    // would be hit at every probe.
    Image* decoration = MakeImage("Decoration", canvas->transform(), 0, 0, 540, 960);
    decoration->SetRaycastTarget(false);
    Recorded(decoration);

    std::vector<RaycastResult> hits;
    PointerEventData probe;
    probe.position = {150, 150};
    // Raycasts can be asked for directly, with no input and no frame step.
    eventSystem->RaycastAll(probe, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Item");
    // Inside the item, which spans 100 to 400, but outside the mask, which ends at 200.
    probe.position = {350, 150};
    eventSystem->RaycastAll(probe, hits);
    // The list still held the item from the last call, so this also shows that RaycastAll empties
    // it first.
    EXPECT_TRUE(hits.empty());

    // Back at the point that was hit before: with the canvas's raycaster disabled, its elements
    // can no longer be found.
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    probe.position = {150, 150};
    eventSystem->RaycastAll(probe, hits);
    EXPECT_TRUE(hits.empty());
}

TEST_F(UiEventRoutingTest, EventTriggerCallsTheEntriesOfEachType) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Target", canvas->transform(), 0, 0, 540, 960);
    auto* trigger = image->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData&) { seen.push_back("down"); });
    trigger->AddListener(EventTriggerType::PointerClick, [&](PointerEventData& e) {
        // The cast to int drops the decimals, so the entry reads "click 123" and not "click
        // 123.000000".
        seen.push_back("click " + std::to_string(static_cast<int>(e.position.x)));
    });
    Click({123, 456});
    // Each listener runs once and in the order of the gesture, and it receives the pointer's
    // position.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click 123"}));
}

TEST_F(UiEventRoutingTest, NonInteractableButtonOrGroupIgnoresClicks) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Button", canvas->transform(), 0, 0, 540, 960);
    auto* button = image->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    button->SetInteractable(false);
    Click({270, 480});
    EXPECT_EQ(clicks, 0);

    // The button is made interactable again first, so that only the group on the canvas above it
    // can be what stops the next click.
    button->SetInteractable(true);
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Click({270, 480});
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    Click({270, 480});
    EXPECT_EQ(clicks, 1);
}

// Pointer events that arrive within one frame are taken in their order, each at its own place.
TEST_F(UiEventRoutingTest, EventsArrivingTogetherClickInTheirOrder) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Button", canvas->transform(), 0, 0, 270, 960);
    int clicks = 0;
    image->gameObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    // The button covers x from 0 to 270: 100 is on it, 400 is not.
    const Vector2 on{100, 480}, off{400, 480};
    struct Case {
        const char* what;
        // Functions rather than plain events, so that building the table queues nothing and each
        // case sends its input when its turn comes.
        std::vector<std::function<void()>> events;
        int clicks;
    };
    const Case cases[] = {
        {"a press and a release", {[&] { ScriptedInput::PointerDown(on); }, [&] { ScriptedInput::PointerUp(on); }}, 1},
        {"a move off the button straight after the release",
         {[&] { ScriptedInput::PointerDown(on); }, [&] { ScriptedInput::PointerUp(on); },
          [&] { ScriptedInput::PointerMove(off); }},
         1},
        {"two taps",
         {[&] { ScriptedInput::PointerDown(on); }, [&] { ScriptedInput::PointerUp(on); },
          [&] { ScriptedInput::PointerDown(on); }, [&] { ScriptedInput::PointerUp(on); }},
         2},
    };
    for (const Case& c : cases) {
        // Every case starts with the pointer at rest off the button. The counter is reset only
        // after those frames, so that nothing left over from the case before is counted.
        ScriptedInput::PointerMove(off);
        StepUntilInputDone();
        clicks = 0;
        // No Wait between the events: they all fall into the same frame. If only the last position
        // counted, the second case would lose its click, and if presses were merged, the two taps
        // would count as one.
        for (const auto& queue : c.events) queue();
        StepUntilInputDone(2);
        // clicks is what the button reported, c.clicks what the case expects.
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

namespace {

// An image that counts how often a hit test asked it about the pointer.
class CountedImage : public Image {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override {
        ++asked;
        return Image::IsRaycastLocationValid(screenPoint, eventCamera);
    }
    // Mutable because the hit test calls a const method, which has to count all the same.
    mutable int asked = 0;
};

}  // namespace

// A pointer resting over the UI is hit-tested only when something under it may have changed, and
// then the hits follow the change: an element added on top, one that stops taking hits, one
// moved, a group that lets hits through. (Over nothing, it waits until the pointer moves.)
TEST_F(UiEventRoutingTest, ARestingPointerIsHitTestedOnlyAfterAChangeAndFollowsIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    // A bare rectangle with no graphic. It gives the last change a parent to put a group on, one
    // that affects Under but not the rest of the canvas.
    RectTransform* holder = MakeRect("Holder", canvas->transform(), 0, 0, 540, 960);
    RectTransform* under = MakeRect("Under", holder, 100, 100, 200, 200);
    // Added by hand because MakeImage would create a plain Image that does not count.
    auto* image = under->gameObject()->AddComponent<CountedImage>();
    under->gameObject()->AddComponent<PointerRecorder>();
    // Elsewhere, never under the pointer: not asked about it.
    Recorded(MakeImage("Far", canvas->transform(), 400, 800, 50, 50));
    ScriptedInput::PointerMove({200, 200});
    // Gives the move time to arrive and the enter event to be sent, so the count taken below
    // starts from a settled state.
    Step(3);
    ASSERT_EQ(g_events, std::vector<std::string>{"Under.enter"});
    // Taken after settling; 30 idle frames must not raise it at all.
    const int asked = image->asked;
    Step(30);
    EXPECT_EQ(image->asked, asked) << "a still UI under a resting pointer is not hit-tested";

    struct Change {
        const char* what;
        std::function<void()> apply;
        std::vector<std::string> events;
    };
    // Set by the first change and used by the second, which is why the lambdas capture it by
    // reference and the changes must run in this order.
    Image* top = nullptr;
    // Each change builds on the state the earlier ones left. After the second, Top no longer takes
    // hits, so Under is what the pointer rests on when it is moved and when the group is added.
    const std::vector<Change> changes = {
        {"an element added on top",
         [&] {
             top = MakeImage("Top", canvas->transform(), 150, 150, 100, 100);
             Recorded(top);
         },
         {"Under.exit", "Top.enter"}},
        {"the top one stops taking hits", [&] { top->SetRaycastTarget(false); }, {"Top.exit", "Under.enter"}},
        {"the element moved, still under the pointer",
         [&] {
             // From 100–300 to 130–330 across: (200, 200) stays inside, so the new hit test finds
             // the same element and sends neither exit nor enter.
             under->Translate({30, 0, 0});
         },
         {}},
        {"a group lets hits through",
         [&] { holder->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {"Under.exit"}},
    };
    for (const Change& change : changes) {
        g_events.clear();
        change.apply();
        // The pointer itself does not move here, so whatever is recorded follows from the change
        // alone.
        Step(2);
        // Compares the full list, so an additional exit and enter pair for an element that stayed
        // under the pointer would fail too.
        EXPECT_EQ(g_events, change.events) << change.what;
    }
    // The list was cleared before the last change, so this covers that change; the comparisons in
    // the loop already rule Far out for the others.
    EXPECT_EQ(CountOf("Far.enter"), 0);
    // Guards against events that would be right by chance: the count taken at rest must have
    // grown.
    EXPECT_GT(image->asked, asked) << "the changes were hit-tested";
}
