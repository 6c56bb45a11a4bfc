/*
 * Hands both fades of the modal overlay to a FadeLayer: FadeIn and FadeOut only start one, and
 * Update advances it by the frame's delta time.
 */
#include "ui/UIModalLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

void UIModalLoading::Update() {
    fade_.Step(engine::Time::deltaTime(), PanelObject.get(), gameObject());
}

void UIModalLoading::FadeIn(std::function<void()> onEventFadeInEnd) {
    fade_.BeginFadeIn(PanelObject.get(), FadeInTimes, std::move(onEventFadeInEnd));
    gameObject()->SetActive(true);
}

void UIModalLoading::FadeOut(std::function<void()> onEventFadeOutEnd) {
    fade_.BeginFadeOut(PanelObject.get(), FadeOutTimes, std::move(onEventFadeOutEnd));
}
