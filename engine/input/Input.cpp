/*
 * Collects pointer, key, text and scroll events in one queue and turns them into the state that
 * the Input queries read for a whole frame. ProcessSdlEvent stamps window events for the next
 * frame, while ScriptedInput stamps its events with a cursor that Wait pushes further ahead.
 * BeginFrame then advances the frame, clears the one-frame flags, applies the events that are due
 * and derives the touch from the left button. All of it lives in the single InputState behind
 * State(), so scripted and window input act on the same buttons and keys.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>

#include "engine/core/Engine.h"

namespace engine {
namespace {

constexpr int BUTTON_COUNT = 3;
// Count closes the enum, so a KeyCode cast to int indexes the key array directly; None's slot 0
// stays unused because KeyFlags refuses it.
constexpr int KEY_COUNT = static_cast<int>(KeyCode::Count);

// One queued change. The kind decides which of the other fields Apply reads, except the position,
// which counts for any kind that sets hasPosition.
struct InputEvent {
    enum class Kind { ButtonDown, ButtonUp, Move, KeyDown, KeyUp, Text, Scroll };
    Kind kind = Kind::Move;
    int button = 0;
    // False leaves the pointer where it is, as for a scripted release without a position.
    bool hasPosition = false;
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;
    Vector2 delta;
    // Input frame (counted by BeginFrame) in which the event takes effect.
    std::int64_t frame = 0;
};

// A press sets held and down, a release clears held and sets up. BeginFrame clears down and up but
// leaves held, which lasts until the release.
struct Flags {
    bool held = false;  // down after this frame's events
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame
};

struct InputState {
    std::int64_t frame = 0;
    // Frame at which the next queued event takes effect (advanced by Wait).
    std::int64_t cursor = 0;
    // Kept in arrival order, not sorted by frame: an event due now can stand behind one that is
    // due later.
    std::deque<InputEvent> queue;

    Vector2 mouse;
    std::array<Flags, BUTTON_COUNT> buttons{};
    std::array<Flags, KEY_COUNT> keys{};
    std::string text;
    Vector2 scroll;

    // True from the press through the frame of the release; touch keeps its last value afterwards,
    // so readers must test this first.
    bool touchActive = false;
    Touch touch;
};

InputState& State() {
    // Built on the first call, so it does not depend on the order in which static objects of
    // different source files are initialised.
    static InputState state;
    return state;
}

// The frame the next scripted event is due in: never before the next frame.
std::int64_t& Cursor(InputState& s) {
    // The cursor falls behind when frames pass without scripted input: at frame 10 with the cursor
    // at 4, the next event is due in frame 11.
    if (s.cursor < s.frame + 1) s.cursor = s.frame + 1;
    return s.cursor;
}

void Enqueue(InputEvent event) {
    InputState& s = State();
    event.frame = Cursor(s);
    s.queue.push_back(std::move(event));
}

InputEvent PointerEvent(InputEvent::Kind kind, Vector2 position) {
    InputEvent e;
    e.kind = kind;
    e.hasPosition = true;
    e.position = position;
    return e;
}

InputEvent KeyEvent(InputEvent::Kind kind, KeyCode key) {
    InputEvent e;
    e.kind = kind;
    e.key = key;
    return e;
}

// Gives null for a button outside 0 to 2. Press, Release and the queries all accept null, so such
// a button does nothing and reads as not pressed.
Flags* ButtonFlags(InputState& s, int button) {
    return button >= 0 && button < BUTTON_COUNT ? &s.buttons[button] : nullptr;
}

Flags* KeyFlags(InputState& s, KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count ? &s.keys[static_cast<int>(key)] : nullptr;
}

void Press(Flags* f) {
    // A press of something already held is ignored, so down is reported once per press.
    if (!f || f->held) return;
    f->held = true;
    f->down = true;
}

void Release(Flags* f) {
    // Without a press before it a release has no effect, and up is not reported.
    if (!f || !f->held) return;
    f->held = false;
    f->up = true;
}

void Apply(InputState& s, const InputEvent& e) {
    // The position is taken before the button changes, so code that sees the press or release this
    // frame also sees where it happened.
    if (e.hasPosition) s.mouse = e.position;
    switch (e.kind) {
        case InputEvent::Kind::ButtonDown:
            Press(ButtonFlags(s, e.button));
            break;
        case InputEvent::Kind::ButtonUp:
            Release(ButtonFlags(s, e.button));
            break;
        case InputEvent::Kind::Move:
            break;
        case InputEvent::Kind::KeyDown:
            Press(KeyFlags(s, e.key));
            break;
        case InputEvent::Kind::KeyUp:
            Release(KeyFlags(s, e.key));
            break;
        case InputEvent::Kind::Text:
            s.text += e.text;
            break;
        case InputEvent::Kind::Scroll:
            s.scroll += e.delta;
            break;
    }
}

// True when the event must wait for the next frame so that no change of this frame is lost:
// a pointer button that changes again, or the pointer moving, after a pointer button changed
// in this frame, and a key that changes again.
bool WaitsForNextFrame(const InputState& s, const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp: {
            // Apply ignores a key outside the range, so there is no change to protect and no
            // reason to hold up the queue.
            if (e.key <= KeyCode::None || e.key >= KeyCode::Count) return false;
            const Flags& f = s.keys[static_cast<int>(e.key)];
            return f.down || f.up;
        }
        case InputEvent::Kind::ButtonDown:
        case InputEvent::Kind::ButtonUp:
        case InputEvent::Kind::Move:
            // All buttons are checked, not just the event's own, since they share one pointer
            // position: a right press that arrives with a left press takes effect a frame later.
            return std::any_of(s.buttons.begin(), s.buttons.end(), [](const Flags& f) { return f.down || f.up; });
        case InputEvent::Kind::Text:
        case InputEvent::Kind::Scroll:
            // Text is appended and scroll is summed, so several of these fit in one frame without
            // losing anything.
            return false;
    }
    return false;
}

// Runs after the frame's events are applied. The order of the tests matters: a press sets held as
// well as down, so down must be tested first or the touch would never begin.
void UpdateTouch(InputState& s) {
    const Flags& left = s.buttons[0];
    // Still the position of the previous frame, which makes the delta the movement of one frame:
    // from (10, 10) to (14, 10) gives (4, 0) and Moved.
    const Vector2 last = s.touch.position;
    if (left.down) {
        s.touchActive = true;
        s.touch = {0, s.mouse, Vector2{}, TouchPhase::Began};
    } else if (left.held) {
        const Vector2 delta = s.mouse - last;
        s.touch = {0, s.mouse, delta, delta == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved};
    } else if (left.up) {
        // touchActive stays true here so that the Ended touch can be read for one frame; the next
        // frame without a press clears it.
        s.touch = {0, s.mouse, s.mouse - last, TouchPhase::Ended};
    } else {
        s.touchActive = false;
    }
}

// The range cases need the letters, digits and F keys of KeyCode to stay consecutive and in SDL's
// order: SDLK_c is 2 past SDLK_a and so becomes KeyCode::C. Keys without a counterpart give None,
// which ProcessSdlEvent drops.
KeyCode FromSdlKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

// SDL numbers the middle button before the right one, so the mapping is spelled out instead of
// subtracting 1. Other buttons give -1.
int FromSdlButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// SDL counts y down from the top of the window; the engine counts up from the bottom.
Vector2 FromSdlPosition(Uint32 windowId, int x, int y) {
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, nullptr, &height);
    // In a window 600 high, y 0 becomes 599 and y 599 becomes 0. If the window is not found the
    // height stays 0 and y passes through unflipped.
    return {static_cast<float>(x), static_cast<float>(height > 0 ? height - 1 - y : y)};
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    const Flags* f = ButtonFlags(State(), button);
    return f && f->down;
}

bool Input::GetMouseButton(int button) {
    const Flags* f = ButtonFlags(State(), button);
    return f && f->held;
}

bool Input::GetMouseButtonUp(int button) {
    const Flags* f = ButtonFlags(State(), button);
    return f && f->up;
}

Vector3 Input::mousePosition() {
    return Vector3(State().mouse);
}

Vector2 Input::mouseScrollDelta() {
    return State().scroll;
}

int Input::touchCount() {
    return State().touchActive ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const InputState& s = State();
    if (index == 0 && s.touchActive) return s.touch;
    // No such touch: a neutral touch that no caller takes for a press.
    Touch none;
    // A new Touch starts as Began, which would read as a press, so the phase has to be replaced.
    none.phase = TouchPhase::Canceled;
    return none;
}

bool Input::GetKeyDown(KeyCode key) {
    const Flags* f = KeyFlags(State(), key);
    return f && f->down;
}

bool Input::GetKey(KeyCode key) {
    const Flags* f = KeyFlags(State(), key);
    return f && f->held;
}

bool Input::GetKeyUp(KeyCode key) {
    const Flags* f = KeyFlags(State(), key);
    return f && f->up;
}

const std::string& Input::inputString() {
    // A reference into the live state: the next BeginFrame clears it, so a caller that needs the
    // text longer must copy it.
    return State().text;
}

void Input::ProcessSdlEvent(const void* sdlEvent) {
    if (!sdlEvent) return;
    const SDL_Event& ev = *static_cast<const SDL_Event*>(sdlEvent);
    InputEvent e;
    switch (ev.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e = PointerEvent(ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::ButtonDown : InputEvent::Kind::ButtonUp,
                             FromSdlPosition(ev.button.windowID, ev.button.x, ev.button.y));
            e.button = FromSdlButton(ev.button.button);
            if (e.button < 0) return;
            break;
        case SDL_MOUSEMOTION:
            e = PointerEvent(InputEvent::Kind::Move, FromSdlPosition(ev.motion.windowID, ev.motion.x, ev.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A repeat is no new press, and queued behind its own press it would hold up the
            // frame. Repeated characters still arrive as text input.
            if (ev.key.repeat) return;
            e = KeyEvent(ev.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp,
                         FromSdlKey(ev.key.keysym.sym));
            if (e.key == KeyCode::None) return;
            break;
        case SDL_TEXTINPUT:
            e.kind = InputEvent::Kind::Text;
            e.text = ev.text.text;
            break;
        case SDL_MOUSEWHEEL: {
            // With a flipped wheel SDL reports the opposite sign; turning it back gives one
            // direction for all settings, so a flipped y of -1 becomes 1.
            const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.kind = InputEvent::Kind::Scroll;
            e.delta = Vector2(static_cast<float>(ev.wheel.x) * flip, static_cast<float>(ev.wheel.y) * flip);
            break;
        }
        default:
            return;
    }
    // Window events belong to the frame being read now, never behind scripted waits.
    InputState& s = State();
    // BeginFrame raises the counter before it compares, so an event stamped 8 during frame 7 is
    // due at the very next call.
    e.frame = s.frame + 1;
    s.queue.push_back(std::move(e));
}

void Input::BeginFrame() {
    InputState& s = State();
    // Must come before the loop, since the events waiting for this call carry the raised number.
    ++s.frame;
    for (Flags& f : s.buttons) f.down = f.up = false;
    for (Flags& f : s.keys) f.down = f.up = false;
    s.text.clear();
    s.scroll = {};
    // Events are applied in arrival order; window events may sit behind later-due scripted ones.
    // The first event that would undo or hide a change of this frame (a release after a press, a
    // move after a release) stops the frame: it and every event after it apply from the next one.
    for (auto it = s.queue.begin(); it != s.queue.end();) {
        if (it->frame > s.frame) {
            ++it;
            continue;
        }
        // The event keeps its old stamp and is therefore still due next time. With a press and a
        // release both stamped 8, frame 8 applies the press and stops, and frame 9 applies the
        // release.
        if (WaitsForNextFrame(s, *it)) break;
        Apply(s, *it);
        it = s.queue.erase(it);
    }
    UpdateTouch(s);
}

void Input::Reset() {
    // Drops the queue too and sets the frame counter and cursor back to 0, so input scripted
    // before the engine's started hook is lost.
    State() = InputState{};
}

void ScriptedInput::PointerDown(Vector2 screenPosition) {
    Enqueue(PointerEvent(InputEvent::Kind::ButtonDown, screenPosition));
}

void ScriptedInput::PointerMove(Vector2 screenPosition) {
    Enqueue(PointerEvent(InputEvent::Kind::Move, screenPosition));
}

void ScriptedInput::PointerUp(Vector2 screenPosition) {
    Enqueue(PointerEvent(InputEvent::Kind::ButtonUp, screenPosition));
}

void ScriptedInput::PointerUp() {
    InputEvent e;
    e.kind = InputEvent::Kind::ButtonUp;
    Enqueue(e);
}

// With 5 frames from (0, 0) to (10, 0), the press falls in frame f, the moves to x 2, 4, 6, 8 and
// 10 in f+1 to f+5, and the release in f+6.
void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames) {
    // Also keeps the division below from dividing by zero.
    if (frames < 1) frames = 1;
    PointerDown(from);
    for (int i = 1; i <= frames; ++i) {
        Wait(1);
        PointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / frames));
    }
    Wait(1);
    PointerUp(to);
}

// The cursor ends on the frame of the release. A second Click straight after it is stamped with
// that same frame, and WaitsForNextFrame moves its press one frame on.
void ScriptedInput::Click(Vector2 screenPosition) {
    PointerDown(screenPosition);
    Wait(1);
    PointerUp(screenPosition);
}

void ScriptedInput::KeyDown(KeyCode key) {
    Enqueue(KeyEvent(InputEvent::Kind::KeyDown, key));
}

void ScriptedInput::KeyUp(KeyCode key) {
    Enqueue(KeyEvent(InputEvent::Kind::KeyUp, key));
}

void ScriptedInput::KeyPress(KeyCode key) {
    KeyDown(key);
    Wait(1);
    KeyUp(key);
}

void ScriptedInput::Text(const std::string& utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = utf8;
    Enqueue(e);
}

void ScriptedInput::Scroll(Vector2 delta) {
    InputEvent e;
    e.kind = InputEvent::Kind::Scroll;
    e.delta = delta;
    Enqueue(e);
}

void ScriptedInput::Wait(int frames) {
    // Counts from the caught-up cursor: at frame 10 with an old cursor, Wait(3) makes the next
    // event due in frame 14. Zero and negative counts do nothing.
    if (frames > 0) Cursor(State()) += frames;
}

bool ScriptedInput::idle() {
    const InputState& s = State();
    // A trailing Wait counts as work left, even with an empty queue: with the cursor at 14 this
    // turns true in frame 13. Window events not yet applied also keep it false.
    return s.queue.empty() && s.cursor <= s.frame + 1;
}

// Empties the shared queue, window events included, and cancels pending waits. Buttons and keys
// already held stay held until a release is applied.
void ScriptedInput::Clear() {
    InputState& s = State();
    s.queue.clear();
    s.cursor = s.frame;
}

namespace {
// The engine clears the input state at every start and applies the queued events after the
// Input phase's handlers (the window's pump, test scripts) of each frame.
[[maybe_unused]] const bool kRegistered = (Engine::RegisterModule({
                                               .started = [](const EngineConfig&) { Input::Reset(); },
                                               .inputPhaseEnded = &Input::BeginFrame,
                                           }),
                                           true);
}  // namespace

}  // namespace engine
