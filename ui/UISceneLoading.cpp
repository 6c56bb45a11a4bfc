/*
 * Picks one panel by scene change effect, makes it the only active one of the group and lets a
 * FadeLayer fade it. FadeIn and FadeOut only start a fade; Update moves it on each frame.
 */
#include "ui/UISceneLoading.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

void UISceneLoading::Awake() {
    for (const auto& panel : PanelsGroupChangeEffect)
        if (panel) panel->gameObject()->SetActive(false);
}

void UISceneLoading::Update() {
    fade_.Step(engine::Time::deltaTime(), currentPanel.get(), gameObject());
}

engine::Routine UISceneLoading::FadeIn(SceneType, SceneChangeEffect effect, std::function<void()> onEventFadeInEnd,
                                       engine::Color fadeColor) {
    engine::Ref<UISceneLoading> self(this);
    if (!self) co_return;
    currentChangeEffect = effect;
    const int index = static_cast<int>(effect);
    // With three panels, effect values 0 to 2 pick one; -1 or 3 gives an empty reference, and the
    // fade is then begun with a null panel.
    currentPanel = index >= 0 && index < static_cast<int>(PanelsGroupChangeEffect.size())
                       ? PanelsGroupChangeEffect[static_cast<std::size_t>(index)]
                       : engine::Ref<engine::CanvasGroup>();
    // Switches the whole group off first, so the panel of an earlier change does not stay up
    // beside the new one.
    for (const auto& panel : PanelsGroupChangeEffect)
        if (panel) panel->gameObject()->SetActive(false);
    if (currentPanel) currentPanel->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
    if (ImageColorFade) ImageColorFade->SetColor(fadeColor);
    fade_.fadeOutTime = FadeOutDefaultTimes;
    fade_.BeginFadeIn(currentPanel.get(), FadeInDefaultTimes, std::move(onEventFadeInEnd));
}

void UISceneLoading::FadeOut(std::function<void()> onEventFadeOutEnd) {
    fade_.BeginFadeOut(currentPanel.get(), FadeOutDefaultTimes, std::move(onEventFadeOutEnd));
    // Comes after BeginFadeOut so that None is the state left behind when there is no panel to
    // fade.
    if (!currentPanel) fade_.state = UIFadeState::None;
}
