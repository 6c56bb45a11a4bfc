/*
 * Checks the geometry of UI rectangles in numbers worked out by hand: anchors, offsets, canvas
 * scaling and the layout groups. Most tests hang children under a 400 × 200 parent centred on the
 * origin, so its edges lie at -200, -100, 200 and 100, and read the result back from the world
 * corners. Anchored values must survive a parent resize while the corners move. The layout tests
 * force a rebuild instead of stepping frames and then compare the places the groups assigned.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/HeadlessFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene("Rects");
        // Having no parent of its own, it stays centred on the origin, which is why world corners
        // can be read as positions in its space.
        parent = Make("Parent", nullptr);
        parent->SetSizeDelta({400, 200});
    }
    RectTransform* Make(const std::string& name, Transform* under) {
        return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, under)->transform());
    }
    // The child's corners in the parent's space: (left, bottom, right, top).
    static Rect Bounds(const RectTransform* rt) {
        Vector3 c[4];
        rt->GetWorldCorners(c);
        // Corner 0 is bottom left and corner 2 is top right. Rect takes a position and a size, so
        // the size is their difference.
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    static void ExpectRect(const Rect& r, float l, float b, float rr, float t, const std::string& what) {
        EXPECT_NEAR(r.xMin(), l, 1e-3f) << what;
        EXPECT_NEAR(r.yMin(), b, 1e-3f) << what;
        EXPECT_NEAR(r.xMax(), rr, 1e-3f) << what;
        EXPECT_NEAR(r.yMax(), t, 1e-3f) << what;
    }
    RectTransform* parent = nullptr;
};

struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    float left, bottom, right, top;      // in the 400 × 200 parent
    float left2, bottom2, right2, top2;  // after the parent grows to 600 × 300
};

// For "top-left point" the anchor is the parent's corner (-200, 100). The position (10, -10) puts
// the pivot at (-190, 90), and as the pivot is the child's own top left, the child reaches to -90
// and down to 40. In the stretched case the size is added to the anchored span: 400 - 20 = 380
// wide, from -190 to 190.
const AnchorCase kCases[] = {
    {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, -50, -25, 50, 25, -50, -25, 50, 25},
    {"top-left point", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, -190, 40, -90, 90, -290, 90, -190, 140},
    {"full stretch with margin",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-20, -20},
     -190,
     -90,
     190,
     90,
     -290,
     -140,
     290,
     140},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, -200, 65, 200, 95, -300, 115, 300, 145},
    {"bottom-right point", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {40, 40}, 155, -95, 195, -55, 255, -145, 295, -105},
};

}  // namespace

TEST_F(RectTransformTest, AnchorsPlaceAndSizeTheChildAgainstItsParent) {
    for (const AnchorCase& c : kCases) {
        RectTransform* child = Make(c.name, parent);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.size);
        child->SetAnchoredPosition(c.position);
        ExpectRect(Bounds(child), c.left, c.bottom, c.right, c.top, c.name);
    }
    // The parent grows about its centre: every child follows its anchors at once.
    parent->SetSizeDelta({600, 300});
    for (const AnchorCase& c : kCases) {
        // Looks the child up by its case name, so names in the table must be unique.
        const auto* child = static_cast<RectTransform*>(parent->Find(c.name));
        ExpectRect(Bounds(child), c.left2, c.bottom2, c.right2, c.top2, std::string(c.name) + " after resize");
        // Position and size are kept relative to the anchors, so growing the parent moves the
        // corners but must leave both as they were set.
        EXPECT_EQ(child->anchoredPosition(), c.position) << c.name;
        EXPECT_EQ(child->sizeDelta(), c.size) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
    RectTransform* child = Make("Child", parent);
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // Each offset is measured from its own anchor corner: left -200 + 10, bottom -100 + 20, right
    // 200 - 30, top 100 - 40.
    ExpectRect(Bounds(child), -190, -80, 170, 60, "inset by offsets");
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));

    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(child->rect().width, 100);
    // The anchors still span the parent's 400, so a width of 100 needs a size delta of 100 - 400.
    EXPECT_FLOAT_EQ(child->sizeDelta().x, -300);
}

TEST_F(RectTransformTest, MovingTheTransformDirectlyMovesTheRectangle) {
    RectTransform* child = Make("Child", parent);
    child->SetAnchors({0, 1}, {0, 1});
    child->SetAnchoredPosition({20, -20});
    // What a tween does: it writes the local position.
    child->SetLocalPosition(child->localPosition() + Vector3(5, 0, 0));
    // The 5 units written to the local position must be carried over into the anchored position,
    // 20 + 5.
    EXPECT_EQ(child->anchoredPosition(), Vector2(25, -20));
    // Growing the parent shifts its top-left corner by (-100, 50). The rectangle has to go with
    // it, which shows that the direct move was kept as an anchored value and not as a fixed local
    // position.
    parent->SetSizeDelta({600, 300});
    EXPECT_EQ(child->anchoredPosition(), Vector2(25, -20));
}

TEST_F(RectTransformTest, RootCanvasFillsTheScreenAtTheScalersReferenceSize) {
    auto* go = GameObject::Create<RectTransform>("Canvas");
    go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>();  // 720 × 1280 reference, matching width
    auto* rt = static_cast<RectTransform*>(go->transform());
    // The scaler has its effect only once a frame has run.
    Step();
    // Matching the width gives 540 / 720 = 0.75.
    EXPECT_FLOAT_EQ(go->GetComponent<Canvas>()->scaleFactor(), 0.75f);
    EXPECT_NEAR(rt->rect().width, 720, 1e-3f);
    EXPECT_NEAR(rt->rect().height, 1280, 1e-3f);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // The rectangle measures reference units but the corners are in screen pixels: 720 * 0.75 =
    // 540 and 1280 * 0.75 = 960, counted from the screen's bottom left.
    EXPECT_NEAR(corners[2].x, 540, 1e-3f);
    EXPECT_NEAR(corners[2].y, 960, 1e-3f);
}

TEST_F(RectTransformTest, VerticalLayoutStacksChildrenAndTheFitterSizesTheContent) {
    RectTransform* content = Make("Content", parent);
    // Hangs from the parent's top edge at full width. With the pivot on that edge, the height set
    // by the fitter grows downwards and the top stays at 100.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The first two values are the left and right padding, the last two top and bottom, as the
    // expected rows below bear out.
    layout->SetPadding({10, 10, 5, 5});
    layout->SetSpacing(4);
    layout->SetChildControlWidth(true);
    layout->SetChildControlHeight(true);
    layout->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const float heights[] = {30, 50, 20};
    for (int i = 0; i < 3; ++i) {
        RectTransform* row = Make("Row" + std::to_string(i), content);
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(heights[i]);
    }
    RectTransform* ignored = Make("Ignored", content);
    // Must add neither height nor a gap: the expected total counts three rows and two spacings
    // only.
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);

    // Lays out at once, so the results can be read without stepping a frame.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content->rect().height, 5 + 30 + 4 + 50 + 4 + 20 + 5);
    // Rows top down inside the padding, as wide as the content minus the padding.
    const float top = 100;  // the parent's top edge
    // The rows then lie at 95 to 65, 61 to 11 and 7 to -13. Another 5 of padding ends at -18,
    // which is the top edge minus the content's height of 118.
    float y = top - 5;
    for (int i = 0; i < 3; ++i) {
        const Rect r = Bounds(static_cast<RectTransform*>(content->Find("Row" + std::to_string(i))));
        ExpectRect(r, -190, y - heights[i], 190, y, "row " + std::to_string(i));
        y -= heights[i] + 4;
    }
}

TEST_F(RectTransformTest, GridFillsRowsOfFixedColumnsAndHorizontalLayoutSharesTheWidth) {
    RectTransform* grid = Make("Grid", parent);
    grid->SetAnchors({0, 0}, {1, 1});
    grid->SetSizeDelta({0, 0});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({50, 40});
    g->SetSpacing({10, 5});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(3);
    // Five cells in three columns leave the second row partly filled. It still counts in full for
    // the preferred height, 2 * 40 + 5 = 85.
    for (int i = 0; i < 5; ++i) Make("Cell" + std::to_string(i), grid);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    // Cell 4 is in the second row, second column, from the top-left corner.
    ExpectRect(Bounds(static_cast<RectTransform*>(grid->Find("Cell4"))), -200 + 60, 100 - 45 - 40, -200 + 110, 100 - 45,
               "cell 4");
    EXPECT_FLOAT_EQ(g->preferredHeight(), 40 * 2 + 5);

    RectTransform* bar = Make("Bar", parent);
    bar->SetSizeDelta({300, 40});
    auto* h = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // Without this the group would place the children but leave their widths alone, and the
    // flexible shares would not show.
    h->SetChildControlWidth(true);
    h->SetSpacing(10);
    // Has no layout element, yet takes part in the sharing with a weight of 1.
    Make("A", bar);
    Make("B", bar)->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    // 290 units to share (one gap of 10), flexible 1 : 2.
    EXPECT_NEAR(static_cast<RectTransform*>(bar->Find("A"))->rect().width, 290.0f / 3, 1e-3f);
    // B gets two thirds, about 193.33, and A the remaining 96.67; together with the gap they fill
    // the 300 of the bar.
    EXPECT_NEAR(static_cast<RectTransform*>(bar->Find("B"))->rect().width, 290.0f * 2 / 3, 1e-3f);
}
