/*
 * Keeps one frame clock in a single static state, moved on by Advance and read through the
 * getters.
 */
#include "engine/core/Time.h"

#include <chrono>

namespace engine {
namespace {
double RealNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Time::State& Time::state() {
    static State s{.startRealTime = RealNow()};
    return s;
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(RealNow() - state().startRealTime);
}

void Time::Advance(double unscaledSeconds) {
    State& s = state();
    s.unscaledDeltaTime = unscaledSeconds;
    // A 1 s frame with the default cap of 1/3 and a timeScale of 0.5 moves time by about 0.167 but
    // unscaledTime by 1.
    const double capped = unscaledSeconds > s.maximumDeltaTime ? s.maximumDeltaTime : unscaledSeconds;
    s.deltaTime = capped * s.timeScale;
    s.unscaledTime += unscaledSeconds;
    s.time += s.deltaTime;
    ++s.frameCount;
}

void Time::Reset() {
    State& s = state();
    s = State{};
    s.startRealTime = RealNow();
}

}  // namespace engine
