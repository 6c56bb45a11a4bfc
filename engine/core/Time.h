#pragma once
// Frame time. Headless, every frame lasts exactly 1 / Application::targetFrameRate();
// in a window the real clock drives it. Scaled values follow timeScale.
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime() { return static_cast<float>(state().deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
    static float time() { return static_cast<float>(state().time); }
    static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
    static double timeAsDouble() { return state().time; }
    static double unscaledTimeAsDouble() { return state().unscaledTime; }
    static float timeScale() { return static_cast<float>(state().timeScale); }
    static void SetTimeScale(float scale) { state().timeScale = scale < 0 ? 0 : scale; }
    static std::int64_t frameCount() { return state().frameCount; }
    static float maximumDeltaTime() { return static_cast<float>(state().maximumDeltaTime); }
    static void SetMaximumDeltaTime(float seconds) { state().maximumDeltaTime = seconds; }
    // Seconds of real time since the engine started.
    static float realtimeSinceStartup();

    struct State {
        double deltaTime = 0;
        double unscaledDeltaTime = 0;
        double time = 0;
        double unscaledTime = 0;
        double timeScale = 1;
        double maximumDeltaTime = 1.0 / 3.0;
        std::int64_t frameCount = 0;
        double startRealTime = 0;
    };
    static State& state();
    // Advances one frame by the given unscaled duration (the engine calls this).
    static void Advance(double unscaledSeconds);
    static void Reset();
};

}  // namespace engine
