#pragma once
// A clickable UI element: onClick fires on a click (press and release on it, no drag in
// between) while it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
