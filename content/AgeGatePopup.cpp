/*
 * Builds the age popup in code as a tree of objects and hands its pieces to the PrivacyPolicyPopup
 * component on the root. An overlay canvas holds a dimmer and a window with a number field, two
 * accept buttons and two links. Clicks go back to the component through a Ref, and a player on the
 * same root animates the window. The view is switched off last, while the root stays active.
 */
#include "content/AgeGatePopup.h"

#include "content/UiBuild.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/GlobalSetting.h"
#include "frame/PrivacyPolicyPopup.h"
#include "frame/TrackAnimationPlayer.h"

namespace content {
using namespace engine;

namespace {

const Color kInk(0.36f, 0.2f, 0.12f, 1);

// Adds no Button component, so the result is a picture with a label until the caller makes it
// clickable. It hangs on the parent's bottom centre, so a larger y moves it up.
GameObject* AgeButton(const std::string& name, Transform* parent, const std::string& sprite, Vector2 at) {
    RectTransform* rt = UiObject(name, parent);
    Place(rt, {0.5f, 0}, at, {260, 90});
    SlicedImage(rt->gameObject(), sprite);
    KeyLabel(rt, "AGE_GATE_ACCEPT", "OK", 38, Color::white());
    return rt->gameObject();
}

Text* LinkText(const std::string& name, Transform* parent, const std::string& key, const std::string& english,
               Vector2 at, std::function<void()> action) {
    RectTransform* rt = UiObject(name, parent);
    Place(rt, {0.5f, 0}, at, {250, 50});
    Text* label = KeyLabel(rt, key, english, 28, Color(0.1f, 0.35f, 0.75f, 1));
    // The text itself has to catch the pointer, as no image is added to this object.
    label->SetRaycastTarget(true);
    rt->gameObject()->AddComponent<Button>()->onClick.Subscribe(std::move(action));
    return label;
}

}  // namespace

void BuildAgeGatePopup(Transform* parent) {
    GameObject* root = GameObject::Create("PrivacyPolicyPopup", parent);
    auto* popup = root->AddComponent<Olmo::PrivacyPolicyPopup>();
    popup->privacyPolicyLink = GlobalSetting::POLICY_CONTENT_HOST + "/policy/privacy_2018.html";
    popup->termsOfUseLink = GlobalSetting::POLICY_CONTENT_HOST + "/policy/terms_of_service_2018.htm";
    // The click handlers keep this Ref and test it on each click, so a click after the popup is
    // gone does nothing.
    Ref<Olmo::PrivacyPolicyPopup> self(popup);

    RectTransform* view = OverlayCanvas("UI_Canvas", 900, root->transform());
    RectTransform* dim = UiObject("Dim", view);
    Stretch(dim);
    dim->gameObject()->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.6f));

    RectTransform* window = UiObject("Window", view);
    Place(window, {0.5f, 0.5f}, {0, 0}, {620, 560});
    SlicedImage(window->gameObject(), "panel");
    RectTransform* title = UiObject("Title", window);
    Place(title, {0.5f, 1}, {0, -70}, {540, 70});
    KeyLabel(title, "AGE_GATE_TITLE", "How old are you?", 44, kInk)->SetFontStyle(FontStyle::Bold);
    RectTransform* message = UiObject("Message", window);
    Place(message, {0.5f, 1}, {0, -150}, {540, 60});
    KeyLabel(message, "AGE_GATE_MESSAGE", "Please enter your age to play.", 30, kInk);

    RectTransform* fieldRect = UiObject("InputAge", window);
    Place(fieldRect, {0.5f, 0.5f}, {0, 10}, {300, 90});
    SlicedImage(fieldRect->gameObject(), "panel_dark");
    auto* field = fieldRect->gameObject()->AddComponent<InputField>();
    RectTransform* placeholderRect = UiObject("Placeholder", fieldRect);
    Stretch(placeholderRect);
    Text* placeholder = KeyLabel(placeholderRect, "AGE_GATE_PLACEHOLDER", "Your age", 36, Color(1, 1, 1, 0.5f));
    RectTransform* textRect = UiObject("Text", fieldRect);
    Stretch(textRect);
    field->SetTextComponent(Label(textRect, "", 40, Color::white()));
    field->SetPlaceholder(placeholder);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // Three characters cap the entry at 999; the age itself is not checked here.
    field->SetCharacterLimit(3);
    popup->inputField = field;

    GameObject* accept = AgeButton("ButtonAccept", window, "button_green", {0, 140});
    accept->AddComponent<Button>()->onClick.Subscribe([self] {
        if (self) self->OnClickAcept();
    });
    popup->acceptButtonGO = accept;
    // Same place and size as the green button, so swapping the two leaves the layout unchanged;
    // this one gets no click handler.
    popup->disAcceptButtonGO = AgeButton("ButtonAcceptOff", window, "button_grey", {0, 140});

    // The links are 250 wide and centred at -140 and 140, so they cover -265 to -15 and 15 to 265,
    // with 30 between them.
    LinkText("LinkPrivacy", window, "AGE_GATE_PRIVACY", "Privacy Policy", {-140, 50}, [self] {
        if (self) self->OnClickPrivacyPolicy();
    });
    LinkText("LinkTerms", window, "AGE_GATE_TERMS", "Terms of Use", {140, 50}, [self] {
        if (self) self->OnClickTermsOfUse();
    });

    // The entrance grows the window into place; the loop lets it breathe.
    auto* player = root->AddComponent<TrackAnimationPlayer>();
    Ref<RectTransform> windowRef(window);
    // The player sits on the root, so the window comes in through the captured Ref. The scale is
    // set to 0.6 before the tween is made, so each entrance grows from there, and OutBack carries
    // it a little past 1 before it settles.
    player->AddAnimation("Popup_1", [windowRef](GameObject&) -> std::shared_ptr<Sequence> {
        RectTransform* w = windowRef.get();
        if (!w) return nullptr;
        w->SetLocalScale({0.6f, 0.6f, 1});
        return Tweens::Sequence()->Append(TransformTweens::DOScale(w, 1.0f, 0.35f)->SetEase(Ease::OutBack));
    });
    // Tweens from the scale the window has at that moment, so it follows on smoothly once
    // "Popup_1" has ended at 1.
    player->AddAnimation("Popup_2", [windowRef](GameObject&) -> std::shared_ptr<Sequence> {
        RectTransform* w = windowRef.get();
        if (!w) return nullptr;
        return Tweens::Sequence()->Append(TransformTweens::DOScale(w, 1.02f, 0.9f)->SetEase(Ease::InOutSine));
    });
    popup->spineGraphic = player;
    popup->viewGO = view->gameObject();
    view->gameObject()->SetActive(false);
}

}  // namespace content
