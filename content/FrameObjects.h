#pragma once
// The objects of the first scene that every other scene relies on: the scene switcher with
// its curtain, the popup manager with its canvas and backdrop, the loading overlay, the
// overlay effects, the UI manager, the player's state, the string manager and the UI event system.
#include <string>

#include "frame/PopupType.h"

namespace content {

// Builds them in the scene being built (or the active one) and keeps them across scene
// changes. Registers the templates they need.
void BuildFrameObjects();

// The popup template of a kind; PopupManager opens the kind by it.
void RegisterPopupTemplate(PopupType type, const std::string& templateName);
// The built-in template of a kind, unless one was registered for it before (a test's or a scene's).
void RegisterDefaultPopupTemplate(PopupType type, const std::string& templateName);
void RegisterFrameTemplates();

}  // namespace content
