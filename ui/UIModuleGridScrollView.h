#pragma once
// A grid module bound to a scroll view and a cell template inside it; the controller is made at
// the first entry and kept.
#include "engine/ui/ScrollRect.h"
#include "ui/GridScrollViewListener.h"

namespace Olmo::UIModule {

template <typename T>
class UIModuleGridScrollView : public GridScrollViewListener<T> {
public:
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<ScrollItem> _element;

    void OnEnterModule() override {
        Connect();
        UIModuleSimple::OnEnterModule();
    }
    void OnDestroyModule() override {
        GridScrollViewListener<T>::OnDestroyModule();
        _scrollRect = nullptr;
    }
    virtual void OnInit() { this->OnScrollInit(_scrollRect.get(), _element ? _element->gameObject() : nullptr); }
    virtual void SetScrollInfo() {}

protected:
    void Connect() {
        if (!m_initFlag) {
            m_initFlag = true;
            OnInit();
        }
        SetScrollInfo();
    }
    bool m_initFlag = false;
};

}  // namespace Olmo::UIModule
