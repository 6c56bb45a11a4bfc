/*
 * Tracks pointer and selection flags and turns them into one visible state, shown as a tint on the
 * target graphic. The event handlers change a flag and then call ApplyState, which works out the
 * state afresh and skips the work if it is already shown. Update covers interactability changes,
 * which come without an event, and disabling clears the flags and the tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

bool Selectable::TakesPointer(const PointerEventData& eventData) const {
    return eventData.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable();
}

Graphic* Selectable::targetGraphic() const {
    // Looked up on first use and kept; while none is found, later calls try again.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
    return targetGraphic_.get();
}

// The order of the tests is the priority: a held element shows as pressed even when selected, and
// a selected one doesn't show the hover.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState(bool instant) {
    const SelectionState state = currentSelectionState();
    // An instant call goes through even for the same state, so enabling repaints the graphic.
    if (shownValid_ && state == shown_ && !instant) return;
    shown_ = state;
    shownValid_ = true;
    DoStateTransition(state, instant);
    Graphic* g = targetGraphic();
    if (transition_ != Transition::ColorTint || !g) return;
    Color c;
    switch (state) {
        case SelectionState::Highlighted:
            c = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors_.disabledColor;
            break;
        default:
            c = colors_.normalColor;
            break;
    }
    g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable())
        if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
    // Recorded even when not interactable. The element shows as disabled then, but turns pressed
    // if it becomes interactable while still held.
    pointerDown_ = true;
    ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState(false);
}

void Selectable::OnSelect(PointerEventData&) {
    hasSelection_ = true;
    ApplyState(false);
}

void Selectable::OnDeselect(PointerEventData&) {
    hasSelection_ = false;
    ApplyState(false);
}

// Interactable changes (own flag or a canvas group) show without any event; while neither
// changed, the state shown is still the right one.
void Selectable::Update() {
    const std::uint64_t version = CanvasGroup::interactionVersion();
    // SetInteractable resets the seen version, so a change of the own flag also gets past this
    // test.
    if (shownValid_ && version == seenInteraction_) return;
    seenInteraction_ = version;
    ApplyState(false);
}

void Selectable::OnEnable() {
    ApplyState(true);
}

void Selectable::OnDisable() {
    // The matching up, exit or deselect may not arrive while disabled, and a flag left set would
    // show a stale state on return.
    pointerDown_ = pointerInside_ = hasSelection_ = false;
    shownValid_ = false;
    if (Graphic* g = targetGraphic(); g && transition_ == Transition::ColorTint)
        g->SetCanvasRendererColor(Color::white());
}

}  // namespace engine
