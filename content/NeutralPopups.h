#pragma once
// Stand-ins of popups that come in a later version: a panel with the popup's name, a line saying
// so and a close button; they charge and grant nothing.
#include <string>

#include "ui/PopupType.h"

namespace content {

// Registers the template "<kind name>" of a stand-in for the kind, unless the kind has a template.
void RegisterNeutralPopup(PopupType type, const std::string& title);
// The stand-ins of the lobby's buttons and back key: the daily spin, the cross-promotion and the
// quit popup with cross-promotion.
void RegisterLobbyNeutralPopups();

}  // namespace content
