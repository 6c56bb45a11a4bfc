/*
 * Drives a vertical list that shows a thousand rows through twelve row objects. The fixture builds
 * a 540 × 800 view, hands the list its rows and a provider, and then moves the content by hand; on
 * Update the list may ask the provider to turn a leaving row into the one coming in. After the
 * moves the window is compared with its start index, over a full scroll down and back and with a
 * provider that stops giving rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiFixture.h"
#include "ui/DynamicScrollRectVertical.h"
#include "ui/IEventDynamicScrollRect.h"

using namespace engine;

namespace {

// Refills the leaving row by renaming it after its new index.
class RowProvider : public IEventDynamicScrollRect {
public:
    int asked = 0;
    // Far above the thousand indices in use, so nothing is refused until a test lowers it.
    int refuseFrom = 1 << 30;
    GameObject* GetReplaceObject(GameObject* replaceObj, int index) override {
        ++asked;
        if (index >= refuseFrom || !replaceObj) return nullptr;
        replaceObj->SetName(std::to_string(index));
        return replaceObj;
    }
};

class DynamicScrollRectTest : public testing_support::UiFixture {
protected:
    static constexpr int kRows = 1000;
    static constexpr int kWindow = 12;
    static constexpr float kRow = 100;

    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* view = MakeRect("View", canvas->transform(), 0, 100, 540, 800);
        content = MakeRect("Content", view, 0, 0, 540, 0);
        // Stretched across the view and hung from its top edge. With these anchors the width is
        // the view's plus the size delta, so a delta of 0 keeps 540; the height comes from Init.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        scroll = view->gameObject()->AddComponent<DynamicScrollRectVertical>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        std::vector<GameObject*> rows;
        for (int i = 0; i < kWindow; ++i) {
            // The starting names 0 to 11 have the form the provider writes later, so ExpectWindow
            // also holds before the first scroll.
            RectTransform* row = MakeRect(std::to_string(i), content, 0, 0, 540, kRow);
            row->SetAnchors({0, 1}, {0, 1});
            rows.push_back(row->gameObject());
        }
        scroll->Init(&provider, rows, kRows, kRow, 0, 1, 540, 0, 0, 0);
    }

    // Moves the content to a scroll distance and lets a frame pass.
    void ScrollTo(float d) {
        const Vector3 p = content->localPosition();
        content->SetLocalPosition({p.x, d, p.z});
        scroll->Update();
    }

    // The window holds kWindow consecutive rows from listStartIndex, each named and placed by its index.
    void ExpectWindow() {
        int alive = 0;
        for (int i = 0; i < static_cast<int>(scroll->listObjects.size()); ++i) {
            GameObject* row = scroll->listObjects[i].get();
            // The slots are indexed by row number, and those outside the window are null.
            if (!row) continue;
            ++alive;
            ASSERT_GE(i, scroll->listStartIndex);
            ASSERT_LT(i, scroll->listStartIndex + kWindow);
            ASSERT_EQ(row->name(), std::to_string(i));
            ASSERT_FLOAT_EQ(row->transform()->localPosition().y, -kRow * static_cast<float>(i));
        }
        ASSERT_EQ(alive, kWindow);
    }

    RowProvider provider;
    RectTransform* content = nullptr;
    DynamicScrollRectVertical* scroll = nullptr;
};

}  // namespace

TEST_F(DynamicScrollRectTest, AWindowOfTwelveRowsFollowsTheScrollOverAThousandRows) {
    EXPECT_FLOAT_EQ(content->sizeDelta().y, kRow * kRows);
    ExpectWindow();
    // 37 does not divide the row height, so row edges are crossed at changing offsets. The last
    // step is 99197, just short of the end at 99200.
    for (float d = 0; d <= kRow * kRows - 800; d += 37) {
        ScrollTo(d);
        ExpectWindow();
        ASSERT_LE(static_cast<float>(scroll->listStartIndex) * kRow, d + 1) << "the first row is not below the view";
        ASSERT_GE(static_cast<float>(scroll->listStartIndex + kWindow) * kRow, d + 800) << "the rows cover the view";
    }
    // At 99197 the top visible row is 991, but the window stops at 988, since twelve rows from
    // there end at the last row, 999.
    EXPECT_EQ(scroll->listStartIndex, kRows - kWindow);
    EXPECT_EQ(scroll->GetFirstListItem()->name(), std::to_string(kRows - kWindow));
    // And back to the top in big steps.
    for (float d = kRow * kRows - 800; d >= 0; d -= 250) {
        ScrollTo(d);
        ExpectWindow();
    }
    // The steps of 250 down from 99200 end at 200, so the top needs a move of its own.
    ScrollTo(0);
    ExpectWindow();
    EXPECT_EQ(scroll->listStartIndex, 0);
}

TEST_F(DynamicScrollRectTest, ARestingListAsksNothingAndARefusedRowStopsTheWindow) {
    ScrollTo(0);
    const int asked = provider.asked;
    for (int i = 0; i < 10; ++i) scroll->Update();
    EXPECT_EQ(provider.asked, asked) << "no work while the content rests";

    provider.refuseFrom = 15;
    // At 2000 the view spans rows 20 to 27. With 15 refused, the window stays at rows 3 to 14,
    // still twelve and still in order.
    ScrollTo(2000);
    ExpectWindow();
    EXPECT_EQ(scroll->listStartIndex, 3) << "rows up to 14 came in, the 15th was refused";
}
