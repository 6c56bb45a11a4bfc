#pragma once
// A button that shows its states by swapping whole objects instead of tinting: the normal object
// while it can be pressed, the disabled object while it cannot. Highlight, press and selection
// change nothing.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
}

class ButtonActiveGameobject : public engine::Button {
public:
    engine::Ref<engine::GameObject> ObjNormalState;
    engine::Ref<engine::GameObject> ObjDisabledState;

    void Start() override;

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
};
