/*
 * Plays a popup's opening and reports its outcome. Open stores the kind and the callbacks; the
 * animation starts separately, from Start or OnEnable, where the window grows from nothing and its
 * parts follow in groups with growing delays. An outcome copies its callback, lets PopupManager
 * close the popup unless it is held, and then runs the copy.
 */
#include "ui/Popup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/io/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "frame/GlobalSetting.h"
#include "frame/SceneControlManager.h"
#include "frame/SoundSFX.h"
#include "ui/PopupManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// Entries that are unset or hidden get no animation and add nothing to the delays.
bool ActiveEntry(const engine::Ref<GameObject>& obj) {
    return obj && obj->activeInHierarchy();
}
}  // namespace

Popup::Popup() : PopupOpenDateTime(engine::Clock::Now()) {}

void Popup::Start() {
    if (!DontDestroy) StartPopupTween();
}

// A DontDestroy popup is switched off on closing instead of destroyed, so its animation hangs on
// being enabled rather than on Start.
void Popup::OnEnable() {
    if (DontDestroy) StartPopupTween();
}

void Popup::Open(PopupType popupType, PopupCallback actionEvent, PopupCallback actionNegativeEvent,
                 PopupCallback actionCloseEvent, bool holdOK, bool holdNegative) {
    m_PopupType = popupType;
    eventOK = std::move(actionEvent);
    eventNegative = std::move(actionNegativeEvent);
    eventClose = std::move(actionCloseEvent);
    holdEventOK = holdOK;
    holdEventNegative = holdNegative;
}

void Popup::SoundPlayShow() {
    if (m_PopupType != PopupType::PopupRewardItems) SoundSFX::Play(SFXIndex::ZoomPopupShow);
}

// Each outcome closes this popup (which is the top one in every flow of the game), then runs
// its callback; the popup itself goes at the end of the frame.
void Popup::OnEventOK() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    // The local copy keeps the callback independent of the popup's member while Close runs. With
    // holdEventOK the popup stays open and the callback still runs.
    PopupCallback callback = eventOK;
    if (!holdEventOK) PopupManager::Instance()->Close(this);
    if (callback) callback();
}

void Popup::OnEventNegative() {
    PopupCallback callback = eventNegative;
    if (!holdEventNegative) PopupManager::Instance()->Close(this);
    if (callback) callback();
}

void Popup::OnEventClose() {
    SoundSFX::Play(SFXIndex::PopupHideAfterClick);
    PopupCallback callback = eventClose;
    PopupManager::Instance()->Close(this);
    if (callback) callback();
}

void Popup::StartPopupTween() {
    PopupOpenDateTime = engine::Clock::Now();
    if (ShowOpenCloseTweenEffect) {
        // The opening runs at the full frame rate; in the game scene the completion step sets the
        // low rate again.
        engine::Application::SetTargetFrameRate(GlobalSetting::FPS);
        engine::Transform* window = transform();
        // The scale must be read before it is set to zero, as it is the target of the tween.
        orgScale = window->localScale();
        window->SetLocalScale(Vector3::zero());
        const Vector3 natural = orgScale;
        engine::Ref<engine::Transform> windowRef(window);
        engine::TransformTweens::DOScale(window, natural, tweenTimeToOpen)
            ->SetEase(engine::Ease::OutBack)
            ->OnComplete([windowRef, natural] {
                // The window may be gone when the tween ends, so the callback holds a reference it
                // can test and does not capture the popup.
                if (windowRef) windowRef->SetLocalScale(natural);
                if (SceneControlManager::IsCurrentSceneType(SceneType::Game))
                    engine::Application::SetTargetFrameRate(GlobalSetting::LOW_FPS);
            });
    }
    tweeningMaxDelay = 0;
    for (const auto& entry : tweeningObjects)
        if (ActiveEntry(entry.obj)) tweeningMaxDelay = std::max(tweeningMaxDelay, entry.delay);
    // With a largest delay of 0.4, no extra list delay and three visible entries this gives about
    // 0.4 + 3 * 0.1 = 0.7.
    totalListDelay = tweeningMaxDelay + listTweenObjectsDelay;
    for (const auto& entry : ListTweenObjects)
        if (ActiveEntry(entry)) totalListDelay += 0.1f;
    StartTweeningObjects();
}

void Popup::StartTweeningObjects() {
    for (const auto& entry : DefaultTweeningButtons)
        if (ActiveEntry(entry)) TweenScaleObject(entry.get(), 0.3f, 0);
    if (!DefaultTweeningButtons.empty()) SoundSFX::PlayCap(SFXIndex::PopupOpenEffectLow);

    for (const auto& entry : tweeningObjects)
        if (ActiveEntry(entry.obj)) TweenScaleObject(entry.obj.get(), entry.duration, entry.delay);
    if (!tweeningObjects.empty())
        SoundSFX::PlayCapDelay(this, tweeningObjects.front().delay, SFXIndex::PopupOpenEffectMid);

    for (const auto& entry : CloseTweeningButtons)
        if (ActiveEntry(entry)) TweenScaleObject(entry.get(), 0.3f, tweeningMaxDelay + 0.1f);
    if (!CloseTweeningButtons.empty())
        SoundSFX::PlayCapDelay(this, tweeningMaxDelay + 0.2f, SFXIndex::PopupOpenEffectHigh);

    float delay = tweeningMaxDelay + 0.1f + listTweenObjectsDelay;
    for (std::size_t i = 0; i < ListTweenObjects.size(); ++i) {
        // A hidden entry leaves no gap, since the delay grows after a shown entry. The low sound
        // goes with the last index of the list.
        if (!ActiveEntry(ListTweenObjects[i])) continue;
        TweenScaleObject(ListTweenObjects[i].get(), 0.3f, delay);
        const SFXIndex sound =
            i + 1 == ListTweenObjects.size() ? SFXIndex::PopupOpenEffectLow : SFXIndex::PopupOpenEffectHigh;
        SoundSFX::Play(sound, false, delay);
        delay += 0.1f;
    }
}

void Popup::TweenScaleObject(GameObject* obj, float duration, float delay) {
    if (!obj) return;
    engine::Transform* t = obj->transform();
    // Keeps the first scale seen for the object. On a later run the object may still be at zero or
    // half grown, and that must not become its natural size.
    auto [it, inserted] = dicTweeningBaseScale.try_emplace(obj->GetInstanceID(), t->localScale());
    const Vector3 natural = it->second;
    t->SetLocalScale(Vector3::zero());
    engine::TransformTweens::DOScale(t, natural, duration)
        ->SetEase(engine::Ease::OutBack)
        ->SetDelay(ShowOpenCloseTweenEffect ? delay + 0.2f : delay);
}

// Hides the layout objects, then shows those of the given type; several entries may share a type.
void Popup::ChangeLayout(LayoutType type) {
    for (const auto& obj : layoutObjects)
        if (obj) obj->SetActive(false);
    for (const auto& layout : layouts) {
        if (layout.type != type || !layout.obj) continue;
        layout.obj->SetActive(true);
        const float sq = layout.x * layout.x + layout.y * layout.y + layout.z * layout.z + layout.w * layout.w;
        // An entry with four zeros keeps the template's position and size; 0, 0, 300, 100 is
        // applied.
        if (sq < 1e-10f) continue;
        engine::Transform* t = layout.obj->transform();
        t->SetLocalPosition({layout.x, layout.y, 0});
        if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->SetSizeDelta({layout.z, layout.w});
    }
}

// Adds an entry and changes nothing on screen until ChangeLayout. For the same object and type,
// the entry added later wins.
void Popup::SetLayout(LayoutType type, GameObject* obj, float x, float y, float z, float w) {
    layouts.push_back({obj, x, y, z, w, type});
}
