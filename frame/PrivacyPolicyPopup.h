#pragma once
// The age question of the age gate: an age field, an accept button shown only for an age the gate
// takes (the inactive button shows otherwise), links to the privacy policy and the terms of use,
// and an opening animation on two tracks (the entrance once, then a loop).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine
class TrackAnimationPlayer;

namespace Olmo {

class PrivacyPolicyPopup : public engine::Component {
public:
    // Ages the gate takes; anything else is refused and keeps the accept button hidden.
    static constexpr int MinAge = 1;
    static constexpr int MaxAge = 120;

    std::string privacyPolicyLink;
    std::string termsOfUseLink;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> acceptButtonGO;
    engine::Ref<engine::GameObject> disAcceptButtonGO;
    engine::Ref<TrackAnimationPlayer> spineGraphic;
    engine::Ref<engine::GameObject> viewGO;

    int InputAge() const { return inputAge_; }
    // Shows the accept button for an age above 0, the inactive one otherwise.
    void SetInputAge(int age);

    // Created: the view ("UI_Canvas") is found and hidden until the popup shows.
    void Awake() override;
    void Init();
    void ShowPopup();
    void ClosePopup();

    void OnClickAcept();
    void OnClickPrivacyPolicy();
    void OnClickTermsOfUse();
    void OnCompleteTextField(const std::string& text);
    // The entrance ended: the loop follows on the second track.
    void TrackEntry_Complete(int track, const std::string& name);

private:
    int inputAge_ = 0;
    engine::EventToken completeToken_ = 0;
};

}  // namespace Olmo
