/*
 * Maps the button's state to two objects, of which one is active at a time; the tint transition is
 * switched off so only the swap shows.
 */
#include "ui/ButtonActiveGameobject.h"

#include "engine/core/GameObject.h"

void ButtonActiveGameobject::Start() {
    engine::Button::Start();
    SetTransition(Transition::None);
}

void ButtonActiveGameobject::DoStateTransition(SelectionState state, bool) {
    if (state != SelectionState::Normal && state != SelectionState::Disabled) return;
    const bool normal = state == SelectionState::Normal;
    if (ObjNormalState) ObjNormalState->SetActive(normal);
    if (ObjDisabledState) ObjDisabledState->SetActive(!normal);
}
