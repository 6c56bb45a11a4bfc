// Temporary stand-in for the Input implementation that is built on another branch, so that
// the window and the UI can be driven and tested before it lands. Removed at that merge.
#include <SDL.h>

#include <deque>

#include "engine/EngineLocal.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine {
namespace {

// One recorded input. Some fields change meaning with the kind: position is the delta of a Scroll,
// and frames is the length of a Wait or, when not 0 on an Up, marks a release without a position.
struct QueuedEvent {
    enum Kind { Down, Move, Up, KeyDown, KeyUp, Text, Scroll, Wait } kind;
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text;
    int frames = 0;
    QueuedEvent(Kind k, Vector2 p = {}, KeyCode keyCode = KeyCode::None, std::string t = {}, int f = 0)
        : kind(k), position(p), key(keyCode), text(std::move(t)), frames(f) {}
};

// The input as one frame sees it. Held buttons and keys last across frames, while the down and up
// flags, scroll and text cover a single frame. Events queued after a frame's sync wait for the
// next one, so readers within a frame agree.
struct InputState {
    // Queued events are applied every frame, whether anything reads the input or not.
    InputState() {
        Engine::Get().AddPhaseHandler(FramePhase::Input, [this] { Sync(); });
    }
    // Runs BeginFrame once per frame number, whether the phase handler or a reader comes first.
    // The initial -1 makes frame 0 count as new.
    void Sync() {
        if (frame != Time::frameCount()) {
            frame = Time::frameCount();
            BeginFrame();
        }
    }
    std::deque<QueuedEvent> queue;
    int waitRemaining = 0;
    std::int64_t frame = -1;
    Vector2 position;
    Vector2 lastPosition;
    bool held = false, down = false, up = false;
    Vector2 scroll;
    std::string text;
    bool keys[static_cast<int>(KeyCode::Count)] = {};
    bool keysDown[static_cast<int>(KeyCode::Count)] = {};
    bool keysUp[static_cast<int>(KeyCode::Count)] = {};

    void Apply(const QueuedEvent& e) {
        switch (e.kind) {
            case QueuedEvent::Down:
                position = e.position;
                // A second Down while the pointer is held moves it but raises no new press.
                if (!held) down = true;
                held = true;
                break;
            case QueuedEvent::Move: position = e.position; break;
            case QueuedEvent::Up:
                // A release without a position leaves the pointer where it was.
                if (e.frames == 0) position = e.position;
                if (held) up = true;
                held = false;
                break;
            case QueuedEvent::KeyDown: {
                const int k = static_cast<int>(e.key);
                // The flag is raised only on the change from released to pressed.
                if (!keys[k]) keysDown[k] = true;
                keys[k] = true;
                break;
            }
            case QueuedEvent::KeyUp: {
                const int k = static_cast<int>(e.key);
                if (keys[k]) keysUp[k] = true;
                keys[k] = false;
                break;
            }
            case QueuedEvent::Text: text += e.text; break;
            case QueuedEvent::Scroll: scroll += e.position; break;
            case QueuedEvent::Wait: break;
        }
    }

    void BeginFrame() {
        // Taken before this frame's events are applied, so position minus lastPosition is the
        // movement of this frame.
        lastPosition = position;
        down = up = false;
        scroll = {};
        text.clear();
        std::fill(std::begin(keysDown), std::end(keysDown), false);
        std::fill(std::begin(keysUp), std::end(keysUp), false);
        // Events behind a Wait(3) are applied three frames later: the next two frames count down
        // to 2 and 1 and return, and the third reaches 0 and reads on.
        if (waitRemaining > 0 && --waitRemaining > 0) return;
        while (!queue.empty()) {
            QueuedEvent e = queue.front();
            queue.pop_front();
            if (e.kind == QueuedEvent::Wait) {
                // A wait of 0 or less is skipped and doesn't hold up the queue.
                if (e.frames > 0) {
                    waitRemaining = e.frames;
                    return;
                }
                continue;
            }
            Apply(e);
        }
    }
};

EngineLocal<InputState>& Local() {
    static EngineLocal<InputState> local;
    return local;
}

// Syncs before handing out the state, so code that reads input ahead of the input phase still sees
// this frame's events.
InputState& State() {
    InputState& s = Local().Get();
    s.Sync();
    return s;
}

// Goes past State() on purpose of order: adding an event doesn't itself start the frame's
// processing.
void Queue(QueuedEvent e) { Local().Get().queue.push_back(std::move(e)); }

// Letters and digits are mapped by their distance from the first, so c becomes A + 2. This needs A
// to Z and Alpha0 to Alpha9 to be consecutive in KeyCode. Keys not listed become None.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        default: return KeyCode::None;
    }
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && State().down; }
// The release frame still counts as pressed. A press and release applied in one frame leave held
// false, and this keeps them visible to readers that poll the button.
bool Input::GetMouseButton(int button) { return button == 0 && (State().held || State().up); }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().up; }
Vector3 Input::mousePosition() { return State().position; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

int Input::touchCount() {
    const InputState& s = State();
    return s.held || s.up ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const InputState& s = State();
    Touch t;
    // A default Touch is returned for another index or when nothing touches.
    if (index != 0 || !(s.held || s.up)) return t;
    t.position = s.position;
    t.deltaPosition = s.position - s.lastPosition;
    // Began wins when press and release fall in the same frame, so such a tap reports no Ended.
    t.phase = s.down ? TouchPhase::Began
                     : (s.up ? TouchPhase::Ended
                             : (t.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved));
    return t;
}

bool Input::GetKeyDown(KeyCode key) { return State().keysDown[static_cast<int>(key)]; }
bool Input::GetKey(KeyCode key) { return State().keys[static_cast<int>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return State().keysUp[static_cast<int>(key)]; }
const std::string& Input::inputString() { return State().text; }

void Input::ProcessSdlEvent(const void* sdlEvent) {
    const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
    // SDL counts y from the top, and the subtraction counts it from the bottom: at a height of
    // 720, y 100 becomes 620.
    const float h = float(Screen::height());
    switch (e.type) {
        case SDL_MOUSEMOTION:
            Queue({QueuedEvent::Move, {float(e.motion.x), h - float(e.motion.y)}});
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                Queue({QueuedEvent::Down, {float(e.button.x), h - float(e.button.y)}});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Queue({QueuedEvent::Up, {float(e.button.x), h - float(e.button.y)}});
            break;
        case SDL_MOUSEWHEEL: Queue({QueuedEvent::Scroll, {float(e.wheel.x), float(e.wheel.y)}}); break;
        case SDL_KEYDOWN:
            // Repeats of a held key are dropped here; typed characters come separately as
            // SDL_TEXTINPUT.
            if (!e.key.repeat) Queue({QueuedEvent::KeyDown, {}, FromSdl(e.key.keysym.sym)});
            break;
        case SDL_KEYUP: Queue({QueuedEvent::KeyUp, {}, FromSdl(e.key.keysym.sym)}); break;
        case SDL_TEXTINPUT: Queue({QueuedEvent::Text, {}, KeyCode::None, e.text.text}); break;
        default: break;
    }
}

// Called for its side effect, the sync; later calls in the same frame change nothing.
void Input::BeginFrame() { State(); }
// Drops pending events and lets go of the pointer without reporting a release.
void Input::Reset() {
    InputState& s = Local().Get();
    s.queue.clear();
    s.waitRemaining = 0;
    s.held = s.down = s.up = false;
}

void ScriptedInput::PointerDown(Vector2 p) { Queue({QueuedEvent::Down, p}); }
void ScriptedInput::PointerMove(Vector2 p) { Queue({QueuedEvent::Move, p}); }
void ScriptedInput::PointerUp(Vector2 p) { Queue({QueuedEvent::Up, p}); }
void ScriptedInput::PointerUp() { Queue({QueuedEvent::Up, {}, KeyCode::None, {}, 1}); }
// Presses, moves once per frame and releases a frame after the last move. From x 0 to 100 in 4
// frames, the moves go to 25, 50, 75 and 100. Raising frames to at least 1 also keeps the division
// from being by zero.
void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames) {
    frames = frames < 1 ? 1 : frames;
    PointerDown(from);
    for (int i = 1; i <= frames; ++i) {
        Wait(1);
        PointerMove(Vector2::Lerp(from, to, float(i) / frames));
    }
    Wait(1);
    PointerUp(to);
}
// The wait puts the release a frame after the press, so readers see a held frame between the two
// edges.
void ScriptedInput::Click(Vector2 p) {
    PointerDown(p);
    Wait(1);
    PointerUp(p);
}
void ScriptedInput::KeyDown(KeyCode key) { Queue({QueuedEvent::KeyDown, {}, key}); }
void ScriptedInput::KeyUp(KeyCode key) { Queue({QueuedEvent::KeyUp, {}, key}); }
void ScriptedInput::KeyPress(KeyCode key) {
    KeyDown(key);
    Wait(1);
    KeyUp(key);
}
void ScriptedInput::Text(const std::string& utf8) { Queue({QueuedEvent::Text, {}, KeyCode::None, utf8}); }
void ScriptedInput::Scroll(Vector2 delta) { Queue({QueuedEvent::Scroll, delta}); }
void ScriptedInput::Wait(int frames) { Queue({QueuedEvent::Wait, {}, KeyCode::None, {}, frames}); }
// A wait still counting down is not idle, even when nothing is queued behind it.
bool ScriptedInput::idle() { return Local().Get().queue.empty() && Local().Get().waitRemaining == 0; }
// Removes only what is still pending; a pointer or key already pressed stays pressed.
void ScriptedInput::Clear() {
    Local().Get().queue.clear();
    Local().Get().waitRemaining = 0;
}

}  // namespace engine
