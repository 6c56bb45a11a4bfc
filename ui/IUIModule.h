#pragma once
// A UI module: a plain object with a panel that can be entered, exited, refreshed and destroyed.
namespace Olmo::UIModule {

class IUIModule {
public:
    virtual ~IUIModule() = default;
    virtual void OnEnterModule() = 0;
    virtual void OnExitModule() = 0;
    virtual void OnRefreshModule() = 0;
    virtual void OnDestroyModule() = 0;
};

}  // namespace Olmo::UIModule
