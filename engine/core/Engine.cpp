/*
 * Owns the one engine of the process and runs its frames. Init resets the clock, the random state
 * and pending scene loads, builds the instance and then starts the registered modules; Shutdown
 * takes all of it down in a fixed order. Step runs one frame, in which the world's objects, the
 * two schedulers and the subscribed phase handlers take turns phase by phase. The module list and
 * the target rate live outside the instance: modules stay registered over a Shutdown, while Init
 * sets the rate anew.
 */
#include "engine/core/Engine.h"

#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::unique_ptr<Engine> g_engine;
int g_targetFrameRate = 60;

// A function-local static is built at the first call, so modules can register from their own
// static initialisation whatever order the source files are initialised in.
std::vector<EngineModule>& Modules() {
    static std::vector<EngineModule> modules;
    return modules;
}

// steady_clock never runs backwards, so a change of the system time cannot give a negative frame
// length.
double RealNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Engine::Engine(const EngineConfig& config)
    : config_(config),
      world_(std::make_unique<World>()),
      routines_(std::make_unique<RoutineScheduler>("routines")),
      timing_(std::make_unique<RoutineScheduler>("Timing")) {}

Engine::~Engine() {
    // Objects first: their OnDestroy may still stop routines.
    world_->DestroyAll();
    routines_.reset();
    timing_.reset();
    world_.reset();
}

Engine& Engine::Init(const EngineConfig& config) {
    // The old engine goes before Time::Reset, so its objects are torn down under the clock they
    // ran with.
    if (g_engine) Shutdown();
    Time::Reset();
    Random::InitState(config.seed);
    EffectRandom::InitState(config.seed);
    SetTargetFrameRate(config.targetFrameRate);
    SceneRegistry::ClearPendingLoads();
    // The constructor is private, so make_unique cannot be used here. The hooks below run after
    // this assignment because they may call Engine::Get().
    g_engine.reset(new Engine(config));
    for (const EngineModule& module : Modules())
        if (module.started) module.started(config);
    return *g_engine;
}

void Engine::Shutdown() {
    if (!g_engine) return;
    // Listeners such as EngineLocal drop their values here, before OnDestroy runs. The schedulers
    // stop only after objects and modules, which may still use them while closing down.
    g_engine->shuttingDown.Invoke();
    g_engine->world_->DestroyAll();
    for (const EngineModule& module : Modules())
        if (module.stopping) module.stopping();
    g_engine->routines_->StopAll();
    g_engine->timing_->StopAll();
    SceneRegistry::ClearPendingLoads();
    // reset() empties the pointer before deleting, so IsRunning() is already false while the
    // destructor runs.
    g_engine.reset();
}

// A module added while an engine runs gets its started hook only at the next Init, but its other
// hooks join in at once.
void Engine::RegisterModule(const EngineModule& module) {
    Modules().push_back(module);
}

int Engine::targetFrameRate() {
    return g_targetFrameRate;
}
void Engine::SetTargetFrameRate(int fps) {
    g_targetFrameRate = fps;
}

bool Engine::IsRunning() {
    return g_engine != nullptr;
}

// Does not check for an engine: call it only while IsRunning() is true.
Engine& Engine::Get() {
    return *g_engine;
}

EventToken Engine::AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
    return phaseHandlers_[static_cast<int>(phase)].Subscribe(std::move(handler));
}

// Each phase numbers its tokens separately from 1, so a token means something only together with
// the phase it was added to.
void Engine::RemovePhaseHandler(FramePhase phase, EventToken token) {
    phaseHandlers_[static_cast<int>(phase)].Unsubscribe(token);
}

void Engine::RunPhase(FramePhase phase) {
    phase_ = phase;
    phaseHandlers_[static_cast<int>(phase)].Invoke();
}

void Engine::AdvanceTime() {
    // Zero or a negative rate is stored as given and replaced only here, which also keeps the
    // division below valid.
    const int fps = g_targetFrameRate > 0 ? g_targetFrameRate : 60;
    const double frame = 1.0 / fps;
    if (config_.headless) {
        Time::Advance(frame);
        return;
    }
    // In a window the real clock drives time; the loop sleeps to keep the target rate.
    double now = RealNow();
    // The first frame in a window has no predecessor, so one is assumed a frame length earlier;
    // time then advances by about one frame instead of the clock's whole reading.
    if (lastRealTime_ < 0) lastRealTime_ = now - frame;
    const double elapsed = now - lastRealTime_;
    // At 60 fps a frame is about 16.7 ms: after 10 ms of work this sleeps about 6.7 ms, after 40
    // ms it does not sleep and time advances by 40 ms.
    if (elapsed < frame) {
        std::this_thread::sleep_for(std::chrono::duration<double>(frame - elapsed));
        // A sleep may last longer than asked, so the clock is read again and the true length is
        // passed on.
        now = RealNow();
    }
    Time::Advance(now - lastRealTime_);
    lastRealTime_ = now;
}

void Engine::Step() {
    // An exception no handler took ends this frame, not the program; the next frame runs as usual.
    try {
        RunFrame();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException("Unknown exception");
    }
}

void Engine::RunFrame() {
    // The phase is set before the engine's own work as well, because RunPhase sets it only when
    // the handlers' turn comes.
    phase_ = FramePhase::Time;
    AdvanceTime();
    RunPhase(FramePhase::Time);

    phase_ = FramePhase::Load;
    SceneRegistry::ProcessPendingLoads();
    RunPhase(FramePhase::Load);

    // The window's event pump and test scripts are Input handlers; their events apply right after.
    RunPhase(FramePhase::Input);
    for (const EngineModule& module : Modules())
        if (module.inputPhaseEnded) module.inputPhaseEnded();

    phase_ = FramePhase::Start;
    world_->RunStarts();
    RunPhase(FramePhase::Start);

    phase_ = FramePhase::Update;
    world_->RunUpdates();
    RunPhase(FramePhase::Update);

    phase_ = FramePhase::Routines;
    routines_->Tick();
    // Runs between the schedulers, so routines of timing_ tick after the delayed destroys due by
    // now.
    world_->RunDelayedDestroys(Time::timeAsDouble());
    timing_->Tick();
    RunPhase(FramePhase::Routines);

    RunPhase(FramePhase::Tweens);

    phase_ = FramePhase::LateUpdate;
    world_->RunLateUpdates();
    RunPhase(FramePhase::LateUpdate);

    phase_ = FramePhase::Destroy;
    // Comes before Render, so objects destroyed earlier in the frame are gone when it is drawn.
    world_->FlushDestroyQueue();
    RunPhase(FramePhase::Destroy);

    RunPhase(FramePhase::Render);

    phase_ = FramePhase::EndOfFrame;
    routines_->TickEndOfFrame();
    timing_->TickEndOfFrame();
    RunPhase(FramePhase::EndOfFrame);
    // Objects destroyed by end-of-frame routines go now, not a frame later.
    world_->FlushDestroyQueue();

    RunPhase(FramePhase::Flush);
}

// A quit request lets the current frame finish and stops the loop before the next one.
void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

// The last check follows the last frame: with maxFrames 2 the order is check, step, check, step,
// check. A quit request does not end this loop.
bool Engine::RunUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Step();
    }
    return pred();
}

// Awake components hear of it before the listeners do; the same holds for focus and quit.
void Engine::SendApplicationPause(bool paused) {
    world_->ForEachAwakeComponent([&](Component* c) { c->OnApplicationPause(paused); });
    applicationPause.Invoke(paused);
}

void Engine::SendApplicationFocus(bool focused) {
    world_->ForEachAwakeComponent([&](Component* c) { c->OnApplicationFocus(focused); });
    applicationFocus.Invoke(focused);
}

// Only sends the event: it neither sets quitRequested_ nor shuts the engine down.
void Engine::SendApplicationQuit() {
    world_->ForEachAwakeComponent([&](Component* c) { c->OnApplicationQuit(); });
    applicationQuit.Invoke();
}

}  // namespace engine
