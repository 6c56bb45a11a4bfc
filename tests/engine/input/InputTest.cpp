#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// What a component saw of the pointer in each frame's Update.
struct PointerFrame {
    int touches = 0;
    TouchPhase phase = TouchPhase::Canceled;
    Vector2 position;
    Vector2 delta;
    bool down = false, held = false, up = false;
};

class PointerProbe : public Component {
public:
    std::vector<PointerFrame> frames;
    void Update() override {
        PointerFrame f;
        f.touches = Input::touchCount();
        if (f.touches > 0) {
            const Touch t = Input::GetTouch(0);
            f.phase = t.phase;
            f.position = t.position;
            f.delta = t.deltaPosition;
        }
        f.down = Input::GetMouseButtonDown(0);
        f.held = Input::GetMouseButton(0);
        f.up = Input::GetMouseButtonUp(0);
        frames.push_back(f);
    }
};

class InputTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        probe = GameObject::Create("Probe")->AddComponent<PointerProbe>();
    }
    PointerProbe* probe = nullptr;
};

TEST_F(InputTest, ScriptedDragReportsBeganMovedEndedWithPositions) {
    ScriptedInput::Drag({10, 20}, {50, 60}, 4);
    Step(7);
    const auto& f = probe->frames;
    ASSERT_EQ(f.size(), 7u);

    EXPECT_EQ(f[0].phase, TouchPhase::Began);
    EXPECT_EQ(f[0].position, Vector2(10, 20));
    EXPECT_TRUE(f[0].down && f[0].held && !f[0].up);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f[i].touches, 1);
        EXPECT_EQ(f[i].phase, TouchPhase::Moved);
        EXPECT_EQ(f[i].position, Vector2(10.0f + 10 * i, 20.0f + 10 * i));
        EXPECT_EQ(f[i].delta, Vector2(10, 10));
        EXPECT_TRUE(!f[i].down && f[i].held && !f[i].up);
    }
    EXPECT_EQ(f[5].phase, TouchPhase::Ended);
    EXPECT_EQ(f[5].position, Vector2(50, 60));
    EXPECT_TRUE(!f[5].held && f[5].up);
    EXPECT_EQ(f[6].touches, 0);
    EXPECT_TRUE(ScriptedInput::idle());
}

TEST_F(InputTest, HeldStillIsStationary) {
    ScriptedInput::PointerDown({5, 5});
    ScriptedInput::Wait(3);
    ScriptedInput::PointerUp();
    Step(5);
    const auto& f = probe->frames;
    EXPECT_EQ(f[0].phase, TouchPhase::Began);
    EXPECT_EQ(f[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(f[2].phase, TouchPhase::Stationary);
    // PointerUp without a position releases where the pointer is.
    EXPECT_EQ(f[3].phase, TouchPhase::Ended);
    EXPECT_EQ(f[3].position, Vector2(5, 5));
    EXPECT_EQ(f[4].touches, 0);
}

// Events that arrive together are taken in their order, one change a frame: a press and a
// release are a press, then a release at its own place; a move straight after the release waits
// for the next frame; a second tap follows as a tap of its own.
TEST_F(InputTest, EventsArrivingTogetherTakeAFramePerChange) {
    ScriptedInput::PointerDown({7, 8});
    ScriptedInput::PointerUp({9, 9});
    ScriptedInput::PointerMove({40, 40});
    ScriptedInput::PointerDown({20, 20});
    ScriptedInput::PointerUp({20, 20});
    Step(5);
    const auto& f = probe->frames;
    EXPECT_TRUE(f[0].down && f[0].held && !f[0].up);
    EXPECT_EQ(f[0].phase, TouchPhase::Began);
    EXPECT_EQ(f[0].position, Vector2(7, 8));
    EXPECT_TRUE(!f[1].down && !f[1].held && f[1].up);
    EXPECT_EQ(f[1].phase, TouchPhase::Ended);
    EXPECT_EQ(f[1].position, Vector2(9, 9));
    // The move and the next press share a frame: the move hides no change of its own.
    EXPECT_TRUE(f[2].down && f[2].held);
    EXPECT_EQ(f[2].position, Vector2(20, 20));
    EXPECT_TRUE(f[3].up);
    EXPECT_EQ(f[4].touches, 0);
    EXPECT_TRUE(ScriptedInput::idle());

    // A key pressed and released together is down in one frame and up in the next.
    ScriptedInput::KeyDown(KeyCode::A);
    ScriptedInput::KeyUp(KeyCode::A);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A) && Input::GetKey(KeyCode::A) && !Input::GetKeyUp(KeyCode::A));
    Step();
    EXPECT_TRUE(!Input::GetKey(KeyCode::A) && Input::GetKeyUp(KeyCode::A));
}

TEST_F(InputTest, WaitSpacesEventsAcrossFrames) {
    ScriptedInput::Click({1, 1});
    ScriptedInput::Wait(3);
    ScriptedInput::Click({2, 2});
    std::vector<int> downFrames;
    for (int frame = 1; frame <= 8; ++frame) {
        Step();
        if (probe->frames.back().down) downFrames.push_back(frame);
    }
    // Click: down, then up one frame later; the second click comes three frames after the first up.
    EXPECT_EQ(downFrames, (std::vector<int>{1, 5}));
    EXPECT_TRUE(ScriptedInput::idle());
}

TEST_F(InputTest, KeysTextAndScrollHoldForTheirFrame) {
    ScriptedInput::Text("hé");
    ScriptedInput::Scroll({0, 1});
    ScriptedInput::Scroll({0, 2});
    ScriptedInput::KeyPress(KeyCode::Escape);

    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "hé");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));

    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, ScriptsQueuedInTheInputPhaseApplyThatFrame) {
    OnInput([] {
        if (Time::frameCount() == 3) ScriptedInput::PointerDown({4, 4});
    });
    Step(3);
    EXPECT_FALSE(probe->frames[1].down);
    EXPECT_TRUE(probe->frames[2].down);
}

TEST_F(InputTest, EngineInitClearsHeldButtonsAndQueuedEvents) {
    ScriptedInput::PointerDown({1, 1});
    Step();
    ScriptedInput::Wait(2);
    ScriptedInput::KeyDown(KeyCode::A);
    Engine::Init(config);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(ScriptedInput::idle());
}

// Window events: y is flipped to count from the bottom of the event's window; key repeats and
// unknown keys are dropped.
TEST(InputSdlTest, ConvertsWindowEvents) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input", 0, 0, 200, 100, SDL_WINDOW_HIDDEN);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << SDL_GetError();
    }
    Input::Reset();

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 10;
    Input::ProcessSdlEvent(&e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_5;
    Input::ProcessSdlEvent(&key);
    SDL_Event repeat = key;
    repeat.key.keysym.sym = SDLK_LSHIFT;
    repeat.key.repeat = 1;
    Input::ProcessSdlEvent(&repeat);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "ok");
    Input::ProcessSdlEvent(&text);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    Input::ProcessSdlEvent(&wheel);
    Input::BeginFrame();

    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(30, 89, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha5));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_EQ(Input::inputString(), "ok");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -2));

    Input::Reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
