#pragma once
// The per-frame fade of a full-screen layer: a canvas group's alpha rises over the fade-in
// time, falls over the fade-out time; a finished fade-out deactivates the layer's object.
// The state lives in the owner's own field, so the owner reads None as soon as a fade has
// finished, before the completion callback runs.
#include <functional>

#include "engine/core/Object.h"
#include "frame/UIFadeState.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

class FadeLayer {
public:
    explicit FadeLayer(UIFadeState& ownerState) : state(ownerState) {}

    // Advances the fade by dt seconds of game time.
    void Step(float dt, engine::CanvasGroup* panel, engine::GameObject* layerObject);
    void BeginFadeIn(engine::CanvasGroup* panel, float duration, std::function<void()> onEnd);
    void BeginFadeOut(engine::CanvasGroup* panel, float duration, std::function<void()> onEnd);

    UIFadeState& state;
    float fadeDeltaTime = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    std::function<void()> OnCompleteFadeIn;
    std::function<void()> OnCompleteFadeOut;
};
