/*
 * Holds references to a set of toggles and turns the others off when one reports that it is on.
 * The switching runs back through each toggle's own setter, so its graphic and callback follow.
 * SwitchOff lifts the group's rule for that one call, because Toggle::Set would otherwise refuse
 * to turn off the last active toggle.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    // Registering twice is harmless: a toggle registers from SetGroup and again whenever it is
    // enabled.
    if (std::none_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t.get() == toggle; }))
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::SwitchOff(Toggle* toggle, bool sendCallback) {
    const bool allow = allowSwitchOff_;
    allowSwitchOff_ = true;
    if (sendCallback)
        toggle->SetIsOn(false);
    else
        toggle->SetIsOnWithoutNotify(false);
    // Puts back the caller's setting, which may itself have been true.
    allowSwitchOff_ = allow;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Loops over a copy, since callbacks can register or unregister toggles and change toggles_
    // meanwhile.
    const auto toggles = toggles_;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* other = t.get(); other && other != toggle && other->isOn()) SwitchOff(other, sendCallback);
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_)
        if (Toggle* toggle = t.get(); toggle && toggle->isOn() && toggle->isActiveAndEnabled()) out.push_back(toggle);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const auto toggles = toggles_;
    for (const Ref<Toggle>& t : toggles)
        if (Toggle* toggle = t.get()) SwitchOff(toggle, sendCallback);
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    const auto active = ActiveToggles();
    if (!allowSwitchOff_ && active.empty()) {
        for (const Ref<Toggle>& t : toggles_)
            if (t->isActiveAndEnabled()) {
                t->SetIsOn(true);
                break;
            }
    }
    // active was taken before the step above, so this concerns only several toggles already on:
    // with A, B and C on, A stays and the other two go off.
    if (active.size() > 1) NotifyToggleOn(active.front());
}

}  // namespace engine
