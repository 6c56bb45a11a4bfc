#pragma once
// The modal loading overlay, faded in while the game waits for a slow outside answer.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/FadeLayer.h"

namespace engine {
class CanvasGroup;
}

class UIModalLoading : public engine::Component {
public:
    using FadeState = UIFadeState;

    float FadeInTimes = 0.4f;
    float FadeOutTimes = 0.4f;
    FadeState CurFadeState = FadeState::None;
    engine::Ref<engine::CanvasGroup> PanelObject;

    void Update() override;
    void FadeIn(std::function<void()> onEventFadeInEnd);
    void FadeOut(std::function<void()> onEventFadeOutEnd);

private:
    FadeLayer fade_{CurFadeState};
};
