// Every popup the game can open, in a portrait and a landscape window, with the coin and life
// counters raised over it (as the game over popup raises them): each of its buttons lies on the
// screen and clear of the counters' boxes, so that a mouse player can press it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "frame/SceneControlManager.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/Popup.h"
#include "ui/PopupList.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

// A rectangle in screen pixels (overlay canvases place their objects in screen pixels).
struct ScreenRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Inside(float w, float h) const { return x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
    std::string Text() const {
        return "(" + std::to_string(int(x0)) + ", " + std::to_string(int(y0)) + ") - (" + std::to_string(int(x1)) +
               ", " + std::to_string(int(y1)) + ")";
    }
};

ScreenRect RectOf(const engine::Component* c) {
    auto* rt = dynamic_cast<engine::RectTransform*>(c->transform());
    if (!rt) return {};
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    ScreenRect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& p : corners) {
        r.x0 = std::min(r.x0, p.x), r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x), r.y1 = std::max(r.y1, p.y);
    }
    return r;
}

std::vector<ScreenRect> CounterBoxes() {
    std::vector<ScreenRect> boxes;
    for (const engine::Button* box :
         UIManager::Instance()->CoinCurrencyMenuLayer()->GetComponentsInChildren<engine::Button>())
        boxes.push_back(RectOf(box));
    return boxes;
}

class PopupControls : public testing_support::SessionFixture {
protected:
    void TearDown() override {
        engine::Screen::SetResolution(540, 960);
        SessionFixture::TearDown();
    }
};

TEST_F(PopupControls, NoPopupPutsAButtonUnderTheCountersOrOffTheScreen) {
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{960, 540}}) {
        engine::Screen::SetResolution(w, h);
        // A road level: the game over popup lists its goal.
        StartShippedLevel(40);
        // Out of a level test play, so that the counters show.
        SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
        PopupManager* popups = PopupManager::Instance();
        const std::vector<PopupType> kinds = popups->m_PopupList->listPopupType;
        ASSERT_GT(kinds.size(), 10u);
        for (const PopupType kind : kinds) {
            const std::string name = engine::EnumName(kind) + " at " + std::to_string(w) + "x" + std::to_string(h);
            Popup* popup = popups->Open(kind);
            ASSERT_NE(popup, nullptr) << name;
            engine::Ref<Popup> opened(popup);
            UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
            // Every slide-in and pop-in has ended (a goal message closes itself meanwhile).
            StepFor(2.5f);
            if (!opened) continue;
            const std::vector<ScreenRect> counters = CounterBoxes();
            ASSERT_EQ(counters.size(), 2u);
            for (const engine::Button* button : opened->gameObject()->GetComponentsInChildren<engine::Button>()) {
                // A button of a scrolled list is reached by scrolling: its list's view must be on
                // the screen and clear of the counters.
                const engine::ScrollRect* list = button->gameObject()->GetComponentInParent<engine::ScrollRect>();
                const ScreenRect r = list ? RectOf(list) : RectOf(button);
                const std::string what = name + ", " + button->gameObject()->name() + " " + r.Text();
                EXPECT_TRUE(r.Inside(float(w), float(h))) << what << " leaves the screen";
                for (const ScreenRect& counter : counters)
                    EXPECT_FALSE(r.Overlaps(counter)) << what << " lies under the counter " << counter.Text();
            }
            popups->CloseAllPopup();
            Step(2);
        }
        TearDown();
        SetUp();
    }
}

}  // namespace
