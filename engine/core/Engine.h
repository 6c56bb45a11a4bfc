#pragma once
// The frame loop. One engine exists per process (tests create and shut it down per case).
//
// Engine::Step() runs one frame in this order:
//   Time       clock and time advance
//   Load       pending scene loads complete
//   Input      input is read (window events, or the scripted source headless)
//   Start      pending Start calls
//   Update     Update of every enabled component of an active object, in creation order
//   Routines   component routines, delayed calls and delayed destroys, then the second scheduler
//   Tweens     tweens advance
//   LateUpdate LateUpdate in creation order
//   Destroy    the destroy queue is flushed (children first, OnDestroy called)
//   Render     the frame is drawn (window or offscreen)
//   EndOfFrame routines waiting for the end of the frame resume
//   Flush      stored settings are committed when something changed
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class FramePhase {
    Time,
    Load,
    Input,
    Start,
    Update,
    Routines,
    Tweens,
    LateUpdate,
    Destroy,
    Render,
    EndOfFrame,
    Flush,
    Count
};

struct EngineConfig {
    bool headless = true;
    std::uint32_t seed = 0;
    std::string appName = "match3";
    // The window's title; empty means appName.
    std::string windowTitle;
    // Persistent data folder; empty means $XDG_DATA_HOME/<appName> (or ~/.local/share/<appName>).
    std::filesystem::path dataDir;
    // Built-in resources; empty means the folder the build copied them to.
    std::filesystem::path resourcesDir;
    int targetFrameRate = 60;
};

class World;
class RoutineScheduler;

// A module below the frame loop's users that the engine drives without knowing it (input, stored
// settings). Its hooks run at every Init (once the engine exists), at every Shutdown (after the
// objects are destroyed, before the routines stop) and after each frame's Input phase.
struct EngineModule {
    void (*started)(const EngineConfig& config) = nullptr;
    void (*stopping)() = nullptr;
    void (*inputPhaseEnded)() = nullptr;
};

class Engine {
public:
    // Creates the engine. A second Init without Shutdown replaces the first engine.
    static Engine& Init(const EngineConfig& config = {});
    static void Shutdown();
    static bool IsRunning();
    static Engine& Get();

    // Registered once per process, by the module's own static initialisation, before any Init.
    // Hooks of one kind run in registration order.
    static void RegisterModule(const EngineModule& module);

    // Frames per second the loop aims for; <= 0 means 60. Set by Init from the config.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    const EngineConfig& config() const { return config_; }
    bool headless() const { return config_.headless; }

    // Runs one frame. An exception thrown out of a frame is logged as an exception (and
    // ends that frame early); it never leaves Step.
    void Step();
    void RunFrames(int frames);
    // Steps until pred() holds (checked before every frame) or maxFrames ran; true when it held.
    bool RunUntil(const std::function<bool()>& pred, int maxFrames);

    // Hooks of the layers built on the core (input, tweens, rendering, web requests, settings).
    // Handlers of one phase run in the order they were added.
    EventToken AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    void RemovePhaseHandler(FramePhase phase, EventToken token);

    // Application life events, sent to every component and to these listeners.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    Event<bool> applicationPause;
    Event<bool> applicationFocus;
    Event<> applicationQuit;
    // Called when Shutdown begins, before any object is destroyed.
    Event<> shuttingDown;

    // Quit request from the game (Application::Quit) or the window.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Headless frames last exactly 1 / targetFrameRate; this overrides the real clock in a window.
    FramePhase currentPhase() const { return phase_; }

    World& world() { return *world_; }
    RoutineScheduler& routines() { return *routines_; }
    RoutineScheduler& timing() { return *timing_; }

    ~Engine();

private:
    explicit Engine(const EngineConfig& config);
    void RunFrame();
    void RunPhase(FramePhase phase);
    void AdvanceTime();

    EngineConfig config_;
    std::unique_ptr<World> world_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<RoutineScheduler> timing_;
    Event<> phaseHandlers_[static_cast<int>(FramePhase::Count)];
    FramePhase phase_ = FramePhase::Time;
    bool quitRequested_ = false;
    double lastRealTime_ = -1.0;
};

}  // namespace engine
