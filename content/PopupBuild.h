#pragma once
// Builders and colours shared by the popups' scene data.
#include <string>

#include "engine/core/Math.h"

class Popup;

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace content {

// The popups' title and body text colours on their cream panels.
inline const engine::Color kPopupBrown(0.36f, 0.2f, 0.12f, 1);
inline const engine::Color kPopupInk(0.3f, 0.22f, 0.18f, 1);

// A popup's root object, filling its parent.
engine::RectTransform* PopupRoot(const std::string& name, engine::Transform* parent);

// The round close button in the top right corner of a popup's window; a press runs the popup's
// close outcome (while the popup lives).
engine::GameObject* PopupCloseButton(Popup* popup, engine::Transform* window);

}  // namespace content
