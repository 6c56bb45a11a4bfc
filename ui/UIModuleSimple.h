/*
 * Gives modules an entered flag and empty hooks around a panel, so a subclass overrides just the
 * steps it needs.
 */
#pragma once
// The plain module: shows its panel while entered; subclasses hook the listener steps.
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "ui/IUIModule.h"

namespace engine {
class GameObject;
}

namespace Olmo::UIModule {

ENGINE_ENUM(eScrollPattern, int, VerticalDown = 0, VerticalUp = 1, Horizontal = 2)

class UIModuleSimple : public IUIModule {
public:
    engine::Ref<engine::GameObject> Panel;

    virtual void ConnectEventsListener() {}
    virtual void DisconnectEventsListener() {}
    void OnEnterModule() override;
    void OnExitModule() override;
    void OnRefreshModule() override {}
    // Drops only the reference; later ActivatePanel calls then do nothing.
    void OnDestroyModule() override { Panel = nullptr; }
    virtual void OnDispose() {}

    void ActivatePanel(bool isActive);
    bool IsEntered() const { return _enter; }

protected:
    // Set last on entry, so IsEntered is still false while ConnectEventsListener runs.
    bool _enter = false;
};

}  // namespace Olmo::UIModule
