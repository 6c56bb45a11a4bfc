/*
 * Drives the slide as one routine begun in Start, while Update separately fits the background to
 * the orientation. Show does not wait on the tweens themselves but for the same length of time, so
 * each wait must match its tween.
 */
#include "screens/Banner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/SoundSFX.h"
#include "screens/BannerManager.h"

namespace {
constexpr float kSlideY = 55;
}  // namespace

void Banner::Start() {
    // Replaces any value set earlier; the view moves between y 55 and -55.
    fromY = kSlideY;
    if (auto* rt = GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
    if (ObjectMainView) ObjectMainView->transform()->SetLocalPosition({0, fromY, 0});
    StartRoutine(Show());
}

engine::Routine Banner::Show() {
    engine::Ref<Banner> self(this);
    if (ObjectMainView)
        engine::TransformTweens::DOLocalMoveY(ObjectMainView->transform(), -fromY, tweenValueInTime)
            ->SetEase(engine::Ease::OutCubic);
    SoundSFX::Play(SFXIndex::SlidePopupShow);
    co_await engine::Seconds{tweenValueInTime};
    isShowing = true;
    co_await engine::Seconds{tweenValueShowingTime};
    isShowing = false;
    // Read once, when the rest ends. Leaving here skips CloseBanner and Destroy, so the notice
    // stays until something else removes it.
    if (stopShowDelay) co_return;
    if (ObjectMainView)
        engine::TransformTweens::DOLocalMoveY(ObjectMainView->transform(), fromY, tweenValueOutTime)
            ->SetEase(engine::Ease::InCubic);
    // The two waits add up to the slide: with 0.45 s, the sound plays after 0.1125 s and 0.3375 s
    // remain.
    co_await engine::Seconds{tweenValueOutTime * 0.25f};
    SoundSFX::Play(SFXIndex::SlidePopupHide);
    co_await engine::Seconds{tweenValueOutTime * 0.75f};
    // Called before Destroy, so an override still works on a live object.
    CloseBanner();
    engine::Object::Destroy(gameObject());
}

void Banner::Update() {
    engine::RectTransform* back = BGRectTransform.get();
    if (!back) return;
    const int landscape = engine::Screen::height() < engine::Screen::width() ? 1 : 0;
    // The field starts at -1, so the first pass with a background always fits it. A square screen
    // counts as portrait.
    if (landscape == fittedLandscape_) return;
    fittedLandscape_ = landscape;
    const float inset = landscape ? 300.0f : 0.0f;
    resizePosMin = {inset, back->offsetMin().y};
    // Negative because the right offset is measured inwards; the y offsets are kept as they were.
    resizePosMax = {-inset, back->offsetMax().y};
    back->SetOffsetMin(resizePosMin);
    back->SetOffsetMax(resizePosMax);
}

void Banner::CloseBanner() {
    if (BannerManager* manager = BannerManager::Instance()) manager->Close();
}
