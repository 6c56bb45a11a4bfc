/*
 * Ties the module's life to the list controller: OnScrollInit builds it, OnScrollEnter hands it
 * the data, and the module's refresh and exit are passed on to it.
 */
#pragma once
// The list module's base: owns the list controller and a copy of the data list.
#include <memory>
#include <vector>

#include "ui/ScrollListenerBase.h"
#include "ui/ScrollViewController.h"

namespace Olmo::UIModule {

template <typename T>
class ScrollViewListener : public ScrollListenerBase<T, ScrollViewController<T>> {
public:
    // The gap along the scroll direction.
    float Spacing = 0;

    // Spacing is read here only, so it must be set before this call. Calling again replaces the
    // controller, whose destructor drops its scroll subscription.
    void OnScrollInit(engine::ScrollRect* rect, engine::GameObject* resource, eScrollPattern patternType) {
        this->_controller = std::make_unique<ScrollViewController<T>>();
        const engine::Vector2 spacing =
            patternType == eScrollPattern::Horizontal ? engine::Vector2{Spacing, 0} : engine::Vector2{0, Spacing};
        this->_controller->OnInit(rect, spacing, resource, patternType);
    }
    void OnScrollEnter(std::shared_ptr<std::vector<T>> list) {
        // KeepCopy sets the receiver before OnEnter fills the cells, so their first SetInfo
        // already gets it. A null list or no controller ends the call here.
        if (this->KeepCopy(list)) this->_controller->OnEnter(std::move(list));
    }
    void OnScrollRefresh() {
        if (this->_controller && this->_datas && !this->_datas->empty()) this->_controller->OnRefresh();
    }
    void OnRefreshModule() override {
        UIModuleSimple::OnRefreshModule();
        OnScrollRefresh();
    }
    void OnExitModule() override {
        if (this->_controller) this->_controller->OnExit();
        UIModuleSimple::OnExitModule();
    }
};

}  // namespace Olmo::UIModule
