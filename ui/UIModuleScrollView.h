#pragma once
// A list module bound to a scroll view, a cell template inside it and a scroll direction; the
// controller is made at the first entry and kept.
#include "engine/ui/ScrollRect.h"
#include "ui/ScrollViewListener.h"

namespace Olmo::UIModule {

template <typename T>
class UIModuleScrollView : public ScrollViewListener<T> {
public:
    eScrollPattern _scrollPatternType = eScrollPattern::VerticalDown;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<ScrollItem> _item;

    void OnEnterModule() override {
        UIModuleSimple::OnEnterModule();
        Connect();
    }
    void OnRefreshModule() override {
        UIModuleSimple::OnRefreshModule();
        this->OnScrollRefresh();
    }
    void OnDestroyModule() override {
        ScrollViewListener<T>::OnDestroyModule();
        _scrollRect = nullptr;
    }
    virtual void OnInit() {
        this->OnScrollInit(_scrollRect.get(), _item ? _item->gameObject() : nullptr, _scrollPatternType);
    }
    virtual void SetScrollInfo() {}

protected:
    void Connect() {
        if (!_initFlag) {
            _initFlag = true;
            OnInit();
        }
        SetScrollInfo();
    }
    bool _initFlag = false;
};

}  // namespace Olmo::UIModule
