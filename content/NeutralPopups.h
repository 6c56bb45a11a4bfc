#pragma once
// Stand-ins of popups that come in a later version: a panel with the popup's name, the line "This
// comes in a later version." and a close button; they charge and grant nothing.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "frame/PopupType.h"

class Popup;

namespace content {

// The stand-in window of a popup made by addPopup on the root; the title is the text of titleKey
// (title until it is looked up).
engine::GameObject* BuildStandIn(engine::Transform* parent, const std::string& name, const std::string& titleKey,
                                 const std::string& title, const std::function<Popup*(engine::GameObject*)>& addPopup);

template <typename P>
engine::GameObject* StandIn(engine::Transform* parent, const std::string& name, const std::string& titleKey,
                            const std::string& title) {
    return BuildStandIn(parent, name, titleKey, title, [](engine::GameObject* go) { return go->AddComponent<P>(); });
}

// Registers the template "<kind name>" of a stand-in for the kind, unless the kind has a template.
void RegisterNeutralPopup(PopupType type, const std::string& titleKey, const std::string& title);

}  // namespace content
