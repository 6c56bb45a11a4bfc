/*
 * Awake starts a timer routine that keeps the running flag up for the animation time; waiters poll
 * that flag once a frame.
 */
#include "frame/SplashScreen.h"

#include "engine/core/GameObject.h"

void SplashScreen::Awake() {
    StartRoutine(SplashRoutine());
}

engine::Routine SplashScreen::SplashRoutine() {
    _animationRunning = true;
    co_await engine::Seconds{_animationTime};
    _animationRunning = false;
    if (_disableCanvasOnCompleted && _canvas) _canvas->SetActive(false);
}

void SplashScreen::WaitForSplashScreenAnimation(std::function<void()> callback) {
    StartRoutine(WaitRoutine(std::move(callback)));
}

// If the flag is already down, the loop is skipped and no frame is waited.
engine::Routine SplashScreen::WaitRoutine(std::function<void()> callback) {
    while (_animationRunning) co_await engine::NextFrame{};
    if (callback) callback();
}
