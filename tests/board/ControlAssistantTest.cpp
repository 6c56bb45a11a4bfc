#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "board/AnimationAssistant.h"
#include "board/ControlAssistant.h"
#include "board/Slot.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "frame/SoundSFX.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {
using testing_support::BoardRecord;

class TouchInput : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Red, green below; orange, yellow above: no swap of two of them makes a line.
        BuildBoard(BoardRecord({"N2 N3", "N1 N4"}));
        ASSERT_TRUE(Settle());
        red = ChipAt(0, 0);
    }
    int Swaps() const { return SoundPlays(SFXIndex::BlockSwap); }
    // Swaps are kept whether or not they make a line, so the side taken shows on the board.
    void KeepEverySwap() { AnimationAssistant::main->forceSwap = true; }
    static engine::Vector2 AtAngle(float degrees, float length) {
        const float r = degrees * engine::Mathf::Deg2Rad;
        return {length * std::cos(r), length * std::sin(r)};
    }
    Chip* red = nullptr;
};

TEST_F(TouchInput, ADragOfThirtyPixelsSwapsAndShorterClicks) {
    const int eventsBefore = game().eventCount;
    const int shuffleBefore = game().shuffleOrder;
    DragFrom(0, 0, {29, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(Swaps(), 0);
    // A press that stays short clicks the piece: the tap counts a board event, and the reshuffle
    // check keeps up with it.
    EXPECT_GT(game().eventCount, eventsBefore);
    EXPECT_EQ(game().shuffleOrder - shuffleBefore, game().eventCount - eventsBefore);
    DragFrom(0, 0, {30, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(Swaps(), 1);
}

TEST_F(TouchInput, TheSideWithinFortyFiveDegreesIsTaken) {
    KeepEverySwap();
    DragFrom(0, 0, AtAngle(44, 40));
    StepSeconds(1);
    EXPECT_EQ(ChipAt(1, 0), red);

    // Back to the start by a drag to the left, then a drag steeper than 45 degrees goes up.
    DragFrom(1, 0, {-40, 0});
    StepSeconds(1);
    ASSERT_EQ(ChipAt(0, 0), red);
    DragFrom(0, 0, AtAngle(46, 40));
    StepSeconds(1);
    EXPECT_EQ(ChipAt(0, 1), red);
}

TEST_F(TouchInput, ASecondTapOnANeighbourWithinASecondSwaps) {
    struct Case {
        float wait;
        int swaps;
    };
    for (const Case c : {Case{0.9f, 1}, Case{1.1f, 0}}) {
        const int before = Swaps();
        TapOn(0, 0);
        StepSeconds(c.wait);
        TapOn(1, 0);
        StepSeconds(0.5f);
        EXPECT_EQ(Swaps() - before, c.swaps) << c.wait;
        ASSERT_TRUE(Settle());
        // Let any remembered press run out before the next case.
        StepSeconds(1.2f);
    }
}

// Each tap's press and release arrive within one frame, as a quick tap on a touch pad does.
TEST_F(TouchInput, TapsWhosePressAndReleaseArriveTogetherStillSwap) {
    for (int x : {0, 1}) {
        engine::ScriptedInput::PointerDown(ScreenOf(x, 0));
        engine::ScriptedInput::PointerUp(ScreenOf(x, 0));
        engine::ScriptedInput::Wait(10);
    }
    StepSeconds(0.8f);
    EXPECT_EQ(Swaps(), 1);
}

TEST_F(TouchInput, ASecondTapOnADiagonalNeighbourPressesIt) {
    TapOn(0, 0);
    StepSeconds(0.3f);
    TapOn(1, 1);
    StepSeconds(0.5f);
    EXPECT_EQ(Swaps(), 0);
    EXPECT_EQ(ControlAssistant::main->pressedChip.get(), ChipAt(1, 1));
}

TEST_F(TouchInput, NoSwapStartsWhileTheBoardRefuses) {
    struct Case {
        const char* what;
        std::function<void(bool)> refuse;
    };
    Popup* popup = engine::GameObject::Create("Popup")->AddComponent<Popup>();
    GameMain& g = game();
    const Case cases[] = {
        {"no moves left", [&](bool on) { g.SetMoveCount(on ? 0 : 30); }},
        {"the turn before is not settled", [&](bool on) { g.isTurnResultEnd = !on; }},
        {"a popup is open", [&](bool on) { PopupManager::Instance()->CurrentPopup = on ? popup : nullptr; }},
        {"the first jelly paint runs", [&](bool on) { Slot::isFirstJellyComplete = !on; }},
    };
    for (const Case& c : cases) {
        c.refuse(true);
        DragFrom(0, 0, {40, 0});
        StepSeconds(0.5f);
        EXPECT_EQ(Swaps(), 0) << c.what;
        EXPECT_EQ(ControlAssistant::main->pressedChip.get(), nullptr) << c.what;
        c.refuse(false);
    }
    DragFrom(0, 0, {40, 0});
    StepSeconds(0.5f);
    EXPECT_EQ(Swaps(), 1);
}

TEST_F(TouchInput, TheCellUnderThePointerIsFoundThroughTheBoardCamera) {
    engine::ScriptedInput::PointerMove(ScreenOf(1, 1));
    Step();
    EXPECT_EQ(ControlAssistant::main->GetSlotFromTouch(), SlotAt(1, 1));
    engine::ScriptedInput::PointerMove({2, 2});
    Step();
    EXPECT_EQ(ControlAssistant::main->GetSlotFromTouch(), nullptr);
}

}  // namespace
