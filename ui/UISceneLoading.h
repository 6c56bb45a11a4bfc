#pragma once
// The scene switcher's curtain: fades a coloured panel in over everything before a scene
// change and out after it.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "frame/SceneCurtain.h"
#include "frame/SceneType.h"
#include "ui/FadeLayer.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
}  // namespace engine

class UISceneLoading : public SceneCurtain {
public:
    static inline float FadeOutDefaultTimes = 0.8f;
    float FadeInDefaultTimes = 0.6f;
    SceneChangeEffect currentChangeEffect = SceneChangeEffect::None;
    engine::Ref<engine::CanvasGroup> currentPanel;
    engine::Ref<engine::Image> ImageColorFade;
    // One panel per SceneChangeEffect value.
    std::vector<engine::Ref<engine::CanvasGroup>> PanelsGroupChangeEffect;
    engine::Ref<engine::Camera> currentCamera, OverlayCameraBlank;

    void Awake() override;
    void Update() override;
    // Sets the curtain up and ends at once; the fade runs in the per-frame step.
    engine::Routine FadeIn(SceneType newSceneType, SceneChangeEffect effect, std::function<void()> onEventFadeInEnd,
                           engine::Color fadeColor) override;
    void FadeOut(std::function<void()> onEventFadeOutEnd) override;
    float fadeDeltaTime() const { return fade_.fadeDeltaTime; }

private:
    FadeLayer fade_{CurFadeState};
};
