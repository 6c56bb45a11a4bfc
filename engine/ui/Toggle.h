#pragma once
// An on/off UI element; its graphic (a check mark) shows while it is on. In a toggle group
// only one is on at a time.
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ENGINE_NESTED_ENUM(ToggleTransition, int, None = 0, Fade)

    bool isOn() const { return isOn_; }
    // Notifies onValueChanged when the value changes.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool on, bool notify);
    void PlayEffect(bool instant);

    bool isOn_ = true;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
