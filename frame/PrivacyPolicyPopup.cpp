/*
 * Runs the age question from showing it to handing over the answer. Init resets the age and
 * listens to the field, ShowPopup reveals the view and starts the entrance, and each finished edit
 * goes through AgeOf into SetInputAge, which switches the buttons. Accepting passes the age to the
 * adapter, which also destroys the popup.
 */
#include "frame/PrivacyPolicyPopup.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/PrivacyPolicyAdapter.h"
#include "frame/TrackAnimationPlayer.h"

namespace Olmo {

namespace {
// The age in the text, 0 when it is no whole number or outside the ages the gate takes.
int AgeOf(const std::string& text) {
    int age = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, age);
    // The whole text must be used up: "12a" stops early, an empty text or one too large for an int
    // sets the error, and all give 0. "-5" parses but falls to the range check.
    if (error != std::errc() || stop != end) return 0;
    return age >= PrivacyPolicyPopup::MinAge && age <= PrivacyPolicyPopup::MaxAge ? age : 0;
}
}  // namespace

void PrivacyPolicyPopup::Awake() {
    if (!viewGO)
        if (engine::Transform* view = transform()->Find("UI_Canvas")) viewGO = view->gameObject();
    if (viewGO) viewGO->SetActive(false);
}

void PrivacyPolicyPopup::SetInputAge(int age) {
    inputAge_ = age;
    const bool accept = age > 0;
    if (acceptButtonGO) acceptButtonGO->SetActive(accept);
    if (disAcceptButtonGO) disAcceptButtonGO->SetActive(!accept);
}

void PrivacyPolicyPopup::Init() {
    SetInputAge(0);
    if (engine::InputField* field = inputField.get()) {
        // Clearing first leaves one listener however often Init runs. The callback holds a Ref,
        // not a bare pointer, as the field may outlive the popup.
        field->onEndEdit.Clear();
        engine::Ref<PrivacyPolicyPopup> self(this);
        field->onEndEdit.Subscribe([self](const std::string& text) {
            if (self) self->OnCompleteTextField(text);
        });
    }
}

void PrivacyPolicyPopup::ShowPopup() {
    if (viewGO) viewGO->SetActive(true);
    TrackAnimationPlayer* player = spineGraphic.get();
    if (!player) return;
    // Token 0 means not yet subscribed, so showing again adds no second listener. Subscribing
    // comes before the animation starts so that its end is not missed.
    if (!completeToken_) {
        engine::Ref<PrivacyPolicyPopup> self(this);
        completeToken_ = player->Complete.Subscribe([self](int track, const std::string& name) {
            if (self) self->TrackEntry_Complete(track, name);
        });
    }
    player->SetAnimation(0, "Popup_1", false);
}

void PrivacyPolicyPopup::TrackEntry_Complete(int track, const std::string& name) {
    // The loop plays on track 1, so its own completions are ignored here and do not restart it.
    if (track != 0 || name != "Popup_1") return;
    if (TrackAnimationPlayer* player = spineGraphic.get()) player->SetAnimation(1, "Popup_2", true);
}

void PrivacyPolicyPopup::ClosePopup() {
    PrivacyPolicyAdapter::Instance().DestroyPopup();
}

void PrivacyPolicyPopup::OnClickAcept() {
    // The age is checked here too, so a click without an accepted age stores nothing and leaves
    // the popup open.
    if (inputAge_ <= 0) return;
    PrivacyPolicyAdapter::Instance().SetChildPrivacy(inputAge_);
    ClosePopup();
}

void PrivacyPolicyPopup::OnClickPrivacyPolicy() {
    engine::Application::OpenURL(privacyPolicyLink);
}

void PrivacyPolicyPopup::OnClickTermsOfUse() {
    engine::Application::OpenURL(termsOfUseLink);
}

void PrivacyPolicyPopup::OnCompleteTextField(const std::string& text) {
    SetInputAge(AgeOf(text));
}

}  // namespace Olmo
