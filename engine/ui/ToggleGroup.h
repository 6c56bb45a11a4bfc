#pragma once
// Keeps at most one of its toggles on; unless switching off is allowed, exactly one once any
// is on (clicking the one that is on leaves it on).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without switching off, one toggle is turned on when none is.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

private:
    // Turns the toggle off even when switching off is not allowed (another one is on, or all go off).
    void SwitchOff(Toggle* toggle, bool sendCallback);

    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
