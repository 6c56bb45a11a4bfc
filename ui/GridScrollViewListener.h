/*
 * Ties the life of a UI module to the grid controller: initialising makes the controller, entering
 * hands it the list with the module itself as receiver, and exiting stops it. Before OnScrollInit
 * the refresh, move and exit calls pass the controller by.
 */
#pragma once
// The grid module's base: owns the grid controller and a copy of the data list.
#include <memory>
#include <vector>

#include "ui/GridScrollViewController.h"
#include "ui/ScrollListenerBase.h"

namespace Olmo::UIModule {

template <typename T>
class GridScrollViewListener : public ScrollListenerBase<T, GridScrollViewController<T>> {
public:
    engine::Vector2 Spacing;

    void OnScrollInit(engine::ScrollRect* rect, engine::GameObject* resource) {
        this->_controller = std::make_unique<GridScrollViewController<T>>();
        // Spacing is read here, so a later change has no effect on cells already laid out.
        this->_controller->OnInit(rect, Spacing, resource);
    }
    void OnScrollEnter(std::shared_ptr<std::vector<T>> list) {
        if (this->KeepCopy(list)) this->_controller->OnEnter(std::move(list), this);
    }
    void OnScrollRefresh() {
        if (this->_controller) this->_controller->OnRefresh();
    }
    void OnMovePosition(int index) {
        if (this->_controller) this->_controller->OnMovePosition(index);
    }
    void OnRefreshModule() override {
        UIModuleSimple::OnRefreshModule();
        OnScrollRefresh();
    }
    void OnExitModule() override {
        if (this->_controller) {
            // The controller stops listening and hides its cells before the module's list is
            // emptied.
            this->_controller->OnExit();
            if (this->_datas) this->_datas->clear();
        }
        UIModuleSimple::OnExitModule();
    }
};

}  // namespace Olmo::UIModule
