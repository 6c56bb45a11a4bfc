/*
 * Entering connects the listeners before showing the panel and does nothing when already entered;
 * leaving has no such check, so its hooks run on every call.
 */
#include "ui/UIModuleSimple.h"

#include "engine/core/GameObject.h"

namespace Olmo::UIModule {

void UIModuleSimple::ActivatePanel(bool isActive) {
    if (Panel) Panel->SetActive(isActive);
}

void UIModuleSimple::OnEnterModule() {
    if (_enter) return;
    ConnectEventsListener();
    ActivatePanel(true);
    _enter = true;
}

void UIModuleSimple::OnExitModule() {
    DisconnectEventsListener();
    OnDispose();
    ActivatePanel(false);
    _enter = false;
}

}  // namespace Olmo::UIModule
