/*
 * Runs the banner as two chained routines: ShowTween slides it in and lets it rest, then HideTween
 * slides it out and ends by calling OnEventClose. Three flags keep them in step: isShowing marks
 * the rest, stopShowDelay says an early close has already begun the slide-out, and tweenIsOver
 * lets the base close run.
 */
#include "screens/PopupGameMessage.h"

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/RectTransform.h"
#include "frame/GlobalSetting.h"
#include "frame/SceneControlManager.h"
#include "frame/SoundSFX.h"
#include "screens/PopupSideOffsets.h"
#include "ui/UISceneLoading.h"

void PopupGameMessage::Start() {
    if (!DontDestroy) StartPopupTween();
    engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
    fromY = static_cast<float>(-(engine::Screen::height() / 2) - 300);
    if (ObjectMainView) ObjectMainView->transform()->SetLocalPosition({0, fromY, 0});
    CoroutineShowTween = StartRoutine(ShowTween());
}

void PopupGameMessage::Update() {
    PopupSideOffsets::Apply(BGRectTransform.get(), resizePosMin, resizePosMax);
}

void PopupGameMessage::OnEventClose() {
    // Works once per banner: with stopShowDelay set, the call at the end of HideTween passes this
    // branch even if isShowing is still true.
    if (isShowing && !stopShowDelay) {
        stopShowDelay = true;
        StartHide();
        return;
    }
    if (tweenIsOver) Popup::OnEventClose();
    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
}

void PopupGameMessage::StartHide() {
    StartRoutine(HideTween());
}

engine::Routine PopupGameMessage::ShowTween() {
    if (m_PopupType == PopupType::PopupGameMessageStart) co_await engine::Seconds{UISceneLoading::FadeOutDefaultTimes};
    if (ObjectMainView)
        engine::TransformTweens::DOLocalMoveY(ObjectMainView->transform(), 0, tweenValueInTime)
            ->SetEase(engine::Ease::OutCubic);
    SoundSFX::Play(SFXIndex::SlidePopupShow);
    co_await engine::Seconds{tweenValueInTime};
    isShowing = true;
    co_await engine::Seconds{tweenValueShowingTime};
    isShowing = false;
    // After an early close this routine still wakes from its rest, and a second StartHide here
    // would run two slide-outs at once.
    if (!stopShowDelay) StartHide();
}

engine::Routine PopupGameMessage::HideTween() {
    if (ObjectMainView)
        engine::TransformTweens::DOLocalMoveY(ObjectMainView->transform(), fromY, tweenValueOutTime)
            ->SetEase(engine::Ease::InCubic);
    co_await engine::Seconds{0.25f * tweenValueOutTime};
    SoundSFX::Play(SFXIndex::SlidePopupHide);
    co_await engine::Seconds{0.75f * tweenValueOutTime};
    tweenIsOver = true;
    // Must come before OnEventClose, which leads to the base close; outside the play scene the
    // callback is dropped.
    if (!SceneControlManager::IsCurrentSceneType(SceneType::Game)) eventClose = nullptr;
    OnEventClose();
}
