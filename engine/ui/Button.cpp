/*
 * Passes a click on to onClick if TakesPointer accepts it.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (TakesPointer(eventData)) onClick.Invoke();
}

}  // namespace engine
