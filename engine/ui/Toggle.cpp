/*
 * Keeps an on/off state, fades the graphic to match it and keeps the toggle's group informed.
 * Changes go through Set, which may refuse a switch-off, then stores the state, lets the group
 * turn the others off, fades the graphic and notifies last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group first, so it no longer counts this toggle among its own.
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group) {
        group->RegisterToggle(this);
        if (isOn_ && isActiveAndEnabled()) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* group = group_.get();
    if (!on && group && group->isActiveAndEnabled() && isActiveAndEnabled() && !group->allowSwitchOff()) {
        // The last toggle that is on stays on.
        bool anotherOn = false;
        for (Toggle* t : group->ActiveToggles()) anotherOn = anotherOn || t != this;
        if (!anotherOn) return;
    }
    // Stored before the group is told, so listeners of the toggles being turned off already see
    // this one on.
    isOn_ = on;
    if (on && group && group->isActiveAndEnabled() && isActiveAndEnabled()) group->NotifyToggleOn(this, notify);
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (TakesPointer(eventData)) SetIsOn(!isOn_);
}

void Toggle::Start() {
    PlayEffect(true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // Enabling a toggle that is on turns the others off without invoking their onValueChanged.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    PlayEffect(true);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

}  // namespace engine
