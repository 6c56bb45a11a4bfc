/*
 * Turns a left click into onClick while the button is active, enabled and interactable; other
 * clicks are dropped.
 */
#include "engine/Button.h"

#include "engine/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
