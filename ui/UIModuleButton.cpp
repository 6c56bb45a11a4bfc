/*
 * Binds one action to an engine button, which is looked up on the same object whenever the
 * reference is empty, and drops clicks that arrive while an action is still running.
 */
#include "ui/UIModuleButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Olmo::UIModule {

void UIModuleButton::FindButton() {
    if (!Button) Button = GetComponent<engine::Button>();
}

void UIModuleButton::Awake() {
    FindButton();
}

void UIModuleButton::Set(std::function<void()> action) {
    FindButton();
    _isclickeventprocessing = false;
    if (!Button) {
        engine::Debug::LogError("Button Component is null.");
        return;
    }
    // Clears only after an earlier Set, so handlers subscribed elsewhere before the first Set
    // survive it.
    if (_isSetListener) Button->onClick.Clear();
    _isSetListener = true;
    // The handler tests this reference at click time and does nothing once the component is gone.
    engine::Ref<UIModuleButton> self(this);
    Button->onClick.Subscribe([self, action = std::move(action)] {
        if (UIModuleButton* button = self.get()) button->OnclickAction(action);
    });
}

void UIModuleButton::Remove() {
    _isSetListener = false;
    if (Button) Button->onClick.Clear();
}

void UIModuleButton::SetActive(bool active) {
    FindButton();
    if (Button) Button->gameObject()->SetActive(active);
}

void UIModuleButton::SetInteractable(bool isInteractable) {
    FindButton();
    if (Button) Button->SetInteractable(isInteractable);
}

void UIModuleButton::OnclickAction(const std::function<void()>& action) {
    if (_isclickeventprocessing) return;
    // An action that clicks this same button again returns at the check above.
    _isclickeventprocessing = true;
    if (action) action();
    _isclickeventprocessing = false;
}

}  // namespace Olmo::UIModule
