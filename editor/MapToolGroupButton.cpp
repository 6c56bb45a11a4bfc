/*
 * Keeps the Button component and its picture in one state, so a blocked button neither draws its
 * picture nor catches the pointer there; Pressable reads the state back from the Button, false
 * without one.
 */
#include "editor/MapToolGroupButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace oxbrite::gt::maptool {

void MapToolGroupButton::SetPressable(bool pressable) {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->SetInteractable(pressable);
    if (engine::Image* usable = ImageUsable.get()) {
        usable->SetRaycastTarget(pressable);
        usable->SetEnabled(pressable);
    }
}

bool MapToolGroupButton::Pressable() const {
    const auto* button = gameObject()->GetComponent<engine::Button>();
    return button && button->interactable();
}

}  // namespace oxbrite::gt::maptool
