#pragma once
// A button as a module: one click action at a time, replaced on every Set.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/IUIModule.h"

namespace engine {
class Button;
}

namespace Olmo::UIModule {

class UIModuleButton : public engine::Component, public IUIModule {
public:
    engine::Ref<engine::Button> Button;

    void Awake() override;
    void OnEnterModule() override {}
    void OnExitModule() override {}
    void OnRefreshModule() override {}
    void OnDestroyModule() override {}

    // The click runs action unless a click action is still running; without a button logs
    // "Button Component is null.".
    void Set(std::function<void()> action);
    void Remove();
    void SetActive(bool active);
    void SetInteractable(bool isInteractable);
    void OnclickAction(const std::function<void()>& action);

private:
    void FindButton();
    bool _isSetListener = false;
    bool _isclickeventprocessing = false;
};

}  // namespace Olmo::UIModule
