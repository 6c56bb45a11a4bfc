/*
 * Runs a linear fade: BeginFadeIn or BeginFadeOut resets the clock and the starting alpha, and
 * repeated Step calls move the alpha until its end value returns the state to None and runs the
 * callback.
 */
#include "ui/FadeLayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"

void FadeLayer::BeginFadeIn(engine::CanvasGroup* panel, float duration, std::function<void()> onEnd) {
    fadeDeltaTime = 0;
    fadeInTime = duration;
    if (panel) panel->SetAlpha(0);
    state = UIFadeState::FadeIn;
    OnCompleteFadeIn = std::move(onEnd);
}

void FadeLayer::BeginFadeOut(engine::CanvasGroup* panel, float duration, std::function<void()> onEnd) {
    fadeDeltaTime = 0;
    fadeOutTime = duration;
    if (panel) panel->SetAlpha(1);
    state = UIFadeState::FadeOut;
    OnCompleteFadeOut = std::move(onEnd);
}

void FadeLayer::Step(float dt, engine::CanvasGroup* panel, engine::GameObject* layerObject) {
    if (state == UIFadeState::FadeIn) {
        // Capping the time makes the quotient exactly 1 at the end, which the equality test below
        // needs.
        fadeDeltaTime = std::min(fadeDeltaTime + dt, fadeInTime);
        // A duration of 0 finishes on the first Step without a division.
        const float alpha = fadeInTime > 0 ? engine::Mathf::Clamp01(fadeDeltaTime / fadeInTime) : 1.0f;
        if (panel) panel->SetAlpha(alpha);
        if (alpha == 1.0f) {
            state = UIFadeState::None;
            // Calls a copy, so the callback may begin another fade and replace the stored function
            // while it runs.
            if (auto callback = OnCompleteFadeIn) callback();
        }
    } else if (state == UIFadeState::FadeOut) {
        fadeDeltaTime = std::min(fadeDeltaTime + dt, fadeOutTime);
        const float alpha = fadeOutTime > 0 ? engine::Mathf::Clamp01(1.0f - fadeDeltaTime / fadeOutTime) : 0.0f;
        if (panel) panel->SetAlpha(alpha);
        if (alpha == 0.0f) {
            if (layerObject) layerObject->SetActive(false);
            state = UIFadeState::None;
            if (auto callback = OnCompleteFadeOut) callback();
        }
    }
}
