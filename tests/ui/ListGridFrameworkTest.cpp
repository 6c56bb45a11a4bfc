/*
 * Tests the scrolling grid and the small UI helpers around it. The grid reuses a fixed set of cell
 * copies as the content moves, so the tests fill it with the numbers 0 upwards and ask which
 * number stands at a given column and row. That makes line counts, jumps and overscroll visible as
 * plain values. The remaining tests cover the module button, image resizing and component
 * look-ups, and need only the UI fixture.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/UiFixture.h"
#include "ui/ComponentFactory.h"
#include "ui/ImageExtension.h"
#include "ui/ScrollItem.h"
#include "ui/UIModuleButton.h"
#include "ui/UIModuleGridScrollView.h"

using namespace engine;
using Olmo::Extension::ImageExtension;
using Olmo::Lib::Pattern::ComponentFactory;
using namespace Olmo::UIModule;

namespace {

// Keeps the number it was given, so a test can tell which entry a reused copy now shows; -1 means
// it has had none.
class NumberCell : public ScrollItem {
public:
    int value = -1;
    void OnAwake() override {}
    void OnStart() override {}
    void SetInfo(const std::any& data, IScrollReceiver* receiver) override {
        ScrollItem::SetInfo(data, receiver);
        // Throws std::bad_any_cast unless the grid passes exactly an int.
        value = std::any_cast<int>(data);
    }
};

class NumberGrid : public UIModuleGridScrollView<int> {};

// A grid of 100 × 100 cells, spacing 10, in a 460 × 700 viewport.
class ListGridFrameworkTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Registered before the first Instantiate below, which looks the template up by this name.
        TemplateRegistry::Register("NumberCell", [](Transform* parent) {
            auto* go = GameObject::Create<RectTransform>("NumberCell", parent);
            static_cast<RectTransform*>(go->transform())->SetSizeDelta({100, 100});
            go->AddComponent<NumberCell>();
            return go;
        });
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* view = MakeRect("ScrollView", canvas->transform(), 40, 100, 460, 700);
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetViewport(view);
        auto* content = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Content", view)->transform());
        scroll->SetContent(content);
        GameObject* element = TemplateRegistry::Instantiate("NumberCell", view);
        // This cell is the grid's pattern, not an entry of the list, so it must not show in the
        // viewport.
        element->SetActive(false);
        grid._scrollRect = scroll;
        grid._element = element->GetComponent<ScrollItem>();
        grid.Spacing = {10, 10};
        Step();
    }
    void Enter(int count) {
        auto list = std::make_shared<std::vector<int>>();
        // Each value equals its index, so the number expected at a place is row × 4 + column.
        for (int i = 0; i < count; ++i) list->push_back(i);
        // The module is entered before it gets its list, and the frame afterwards lets the cells
        // settle before they are read.
        grid.OnEnterModule();
        grid.OnScrollEnter(list);
        Step();
    }
    float ContentY() const { return scroll->content()->anchoredPosition().y; }
    // The value shown by the copy standing at that grid place, or -1.
    int ShownAt(int column, int row) const {
        for (const auto& item : grid.controller()->Items) {
            const Vector2 p = item->GetOwner()->anchoredPosition();
            // A place is 110 wide and high, the cell of 100 plus the spacing of 10, with y running
            // downwards as negative: column 3, row 7 stands at (330, -770). Copies that are not
            // alive are skipped, as they keep a position too.
            if (static_cast<int>(p.x) == column * 110 && static_cast<int>(p.y) == -row * 110 && item->IsAlive() == true)
                return static_cast<NumberCell*>(item.get())->value;
        }
        return -1;
    }

    ScrollRect* scroll = nullptr;
    NumberGrid grid;
};

TEST_F(ListGridFrameworkTest, GridMetricsFollowTheViewportAndTheCell) {
    Enter(100);
    const auto* controller = grid.controller();
    ASSERT_TRUE(controller->initialised());
    // Four cells with three gaps take 430 of the 460 width; a fifth would need 540.
    EXPECT_EQ(controller->pattern()->LineCount, 4);
    // 700 / 110 is 6.4, rounded up to 7 rows. One spare row makes 8 × 4 = 32 copies, enough to
    // cover the view while a row is partly scrolled out.
    EXPECT_EQ(controller->pattern()->ViewCount, 7);
    EXPECT_EQ(controller->maxItemCount(), 32);
    EXPECT_EQ(controller->Items.size(), 32u);
    // 100 entries fill 25 rows of 110, so the height includes the spacing after the last row.
    EXPECT_FLOAT_EQ(scroll->content()->rect().height, 2750);
    EXPECT_EQ(ShownAt(0, 0), 0);
    EXPECT_EQ(ShownAt(3, 7), 31);
}

TEST_F(ListGridFrameworkTest, MovePositionPutsTheRowTwoBelowTheTop) {
    Enter(100);
    const struct {
        // The content stops at either end. Item 41 is in row 10, so row 8 goes to the top: 8 × 110
        // = 880. Item 5 would need a negative offset and stays at 0; item 100 would go past the
        // end and stops at 2050.
        int index;
        float y;
    } cases[] = {{1, 0}, {5, 0}, {41, 880}, {100, 2750 - 700}};
    for (const auto& c : cases) {
        grid.OnMovePosition(c.index);
        EXPECT_FLOAT_EQ(ContentY(), c.y) << "item " << c.index;
    }
    // The loop ended at the bottom of the list, so this also moves the copies back upwards.
    grid.OnMovePosition(41);
    Step();
    // Row 10 (items 40 to 43) is two rows below the top row 8; the ring moved its copies there.
    EXPECT_EQ(ShownAt(0, 10), 40);
    EXPECT_EQ(ShownAt(3, 10), 43);
    EXPECT_EQ(ShownAt(0, 8), 32);
}

TEST_F(ListGridFrameworkTest, CopiesWithoutDataStayHiddenButActive) {
    Enter(10);
    int alive = 0;
    for (const auto& item : grid.controller()->Items) {
        // The objects stay active, so activeSelf cannot tell a shown copy from a hidden one;
        // IsAlive and the alpha of the CanvasGroup do.
        EXPECT_TRUE(item->gameObject()->activeSelf());
        const bool shown = item->IsAlive() == true;
        alive += shown ? 1 : 0;
        EXPECT_FLOAT_EQ(item->GetComponent<CanvasGroup>()->alpha(), shown ? 1.0f : 0.0f);
    }
    EXPECT_EQ(alive, 10);
}

TEST_F(ListGridFrameworkTest, AnOvershootOfMoreThanARowChangesNothing) {
    Enter(100);
    grid.OnMovePosition(41);
    scroll->content()->SetAnchoredPosition({0, -50});
    // Called directly, so no frame passes in which something else could move the content back.
    grid.controller()->UpdateScroll();
    EXPECT_EQ(ShownAt(0, 0), 0);  // within a row counts as row 0
    // Back to row 8 first. The overshoot of 300 that follows is more than the 110 of one row, so
    // the copies must stay where this update put them.
    scroll->content()->SetAnchoredPosition({0, 880});
    grid.controller()->UpdateScroll();
    scroll->content()->SetAnchoredPosition({0, -300});
    grid.controller()->UpdateScroll();
    EXPECT_EQ(ShownAt(0, 10), 40);
}

TEST_F(ListGridFrameworkTest, ModuleButtonIgnoresAClickWhileItsActionRuns) {
    auto* go = GameObject::Create<RectTransform>("Button");
    go->AddComponent<Button>();
    auto* button = go->AddComponent<UIModuleButton>();
    Step();
    int runs = 0;
    button->Set([&] {
        ++runs;
        // Still inside the first action, so this nested one is dropped and the count stays at 1.
        button->OnclickAction([&] { ++runs; });
    });
    go->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(runs, 1);
    // The block ends with the action: a later click runs it again, and again without the nested
    // one.
    go->GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(runs, 2);
    auto* bare = GameObject::Create<RectTransform>("Bare")->AddComponent<UIModuleButton>();
    bare->Set([] {});
    // Setting an action on an object without a Button reports the lack and goes on.
    EXPECT_EQ(log->Count("Button Component is null."), 1);
}

TEST_F(ListGridFrameworkTest, ImageHeightChangesByRate) {
    Image* image = MakeImage("Lamp", MakeCanvas("C")->transform(), 0, 0, 50, 300);
    ImageExtension::ToChangeSizeDeltaY(image, 0.5f);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().y, 150);
    // With a base height given, the result is 200 × 0.5 whatever the image measures now. The
    // repeated call therefore stays at 100, where scaling the current height would shrink it to
    // 50.
    ImageExtension::ToChangeSizeDeltaY(image, 0.5f, 200.0f);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().y, 100);
    ImageExtension::ToChangeSizeDeltaY(image, 0.5f, 200.0f);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().y, 100);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, 50);
    // A null image must be accepted; reaching the end of the test is the check.
    ImageExtension::ToChangeSizeDeltaY(nullptr, 0.5f);
}

TEST_F(ListGridFrameworkTest, ComponentLookUpsByPathAndName) {
    Canvas* canvas = MakeCanvas("Root");
    RectTransform* a = MakeRect("A", canvas->transform(), 0, 0, 10, 10);
    RectTransform* deep = MakeRect("Target", a, 0, 0, 10, 10);
    deep->gameObject()->AddComponent<Text>();
    RectTransform* shallow = MakeRect("Target", canvas->transform(), 0, 0, 10, 10);
    // A matching child without the component is searched inside; a matching child with it wins.
    EXPECT_EQ(ComponentFactory::FindInDescendantsByName<Text>(canvas->transform(), "Target"),
              deep->gameObject()->GetComponent<Text>());
    shallow->gameObject()->AddComponent<Text>();
    // The first child in order is searched first: A's descendant still comes before the later child.
    EXPECT_EQ(ComponentFactory::FindInDescendantsByName<Text>(canvas->transform(), "Target"),
              deep->gameObject()->GetComponent<Text>());
    EXPECT_EQ(ComponentFactory::GetComponent<Image>(canvas->transform(), "A/Target"), nullptr);
    EXPECT_EQ(log->Count("Could not locate component<Image> on \"A/Target\"Root"), 1);
    // A path that leads nowhere returns null silently, unlike a found object without the
    // component: the total below stays at the one message from before.
    EXPECT_EQ(ComponentFactory::GetComponent<Image>(canvas->transform(), "A/Missing"), nullptr);
    EXPECT_EQ(log->Count("Could not locate component"), 1);
}

}  // namespace
