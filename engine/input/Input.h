#pragma once
// Pointer, touch and key input. The mouse is touch 0. Screen positions are in pixels with the
// origin at the bottom left of the window (or of the headless screen).
//
// Each frame's Input phase turns the events that arrived since the last frame (from the
// window, or queued by a test through ScriptedInput) into this frame's state, in arrival order.
// A frame takes at most one change of each button and key, and no pointer move after a button
// change: the rest waits for the following frames, so a press and release that arrive together
// are a press in one frame and a release, at its own position, in the next.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Delete,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

class Input {
public:
    // Mouse buttons 0 (left), 1 (right), 2 (middle). Down/Up hold for the one frame of the change.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    // The pointer as touches (touch 0 while the left button is held, and the frame it is released).
    static int touchCount();
    static Touch GetTouch(int index);

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // UTF-8 text typed this frame.
    static const std::string& inputString();

    // The window feeds every SDL_Event here (a `const SDL_Event*`, kept opaque so that no SDL
    // header reaches the game).
    static void ProcessSdlEvent(const void* sdlEvent);
    // The engine's Input phase: applies the events queued since the last frame.
    static void BeginFrame();
    static void Reset();
};

// Input queued by tests (and the headless runner). Every call queues an event that takes
// effect at the next frame's Input phase, in call order; a Wait(n) lets n frames pass between
// queued events.
class ScriptedInput {
public:
    static void PointerDown(Vector2 screenPosition);
    static void PointerMove(Vector2 screenPosition);
    static void PointerUp(Vector2 screenPosition);
    static void PointerUp();
    // Down at from, moves over `frames` frames to to, up on the frame after.
    static void Drag(Vector2 from, Vector2 to, int frames = 5);
    static void Click(Vector2 screenPosition);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void KeyPress(KeyCode key);
    static void Text(const std::string& utf8);
    static void Scroll(Vector2 delta);
    static void Wait(int frames);
    static bool idle();  // nothing left in the queue
    static void Clear();
};

}  // namespace engine
