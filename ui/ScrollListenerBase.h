#pragma once
// What the grid and list modules share: the controller they own, their own copy of the data list,
// the data operations they pass on, and the cells' events (which subclasses handle).
#include <algorithm>
#include <memory>
#include <vector>

#include "ui/IScrollReceiver.h"
#include "ui/UIModuleSimple.h"

namespace Olmo::UIModule {

// The data operations of both controllers on their shared data list.
template <typename T>
struct ScrollDataList {
    static void Add(std::shared_ptr<std::vector<T>>& list, const T& data) {
        if (!list) list = std::make_shared<std::vector<T>>();
        list->push_back(data);
    }
    static void Remove(std::shared_ptr<std::vector<T>>& list, const T& data) {
        if (!list) list = std::make_shared<std::vector<T>>();
        auto it = std::find(list->begin(), list->end(), data);
        if (it != list->end()) list->erase(it);
    }
    static void Clear(std::shared_ptr<std::vector<T>>& list) {
        if (!list) list = std::make_shared<std::vector<T>>();
        list->clear();
    }
};

template <typename T, typename Controller>
class ScrollListenerBase : public UIModuleSimple, public IScrollReceiver {
public:
    void OnSetInfoEvent(ScrollItem*) override {}
    void OnSelectEvent(ScrollItem*) override {}
    void OnDoubleClickEvent(ScrollItem*) override {}

    void RefreshData() {
        if (_controller) _controller->RefreshData(true);
    }
    void AddData(const T& data) {
        if (!_datas) _datas = std::make_shared<std::vector<T>>();
        if (_controller) _controller->AddData(data);
    }
    void RemoveData(const T& data) {
        if (!_datas) _datas = std::make_shared<std::vector<T>>();
        if (_controller) _controller->RemoveData(data);
    }
    void ClearData() {
        ScrollDataList<T>::Clear(_datas);
        if (_controller) _controller->ClearData();
    }
    void OnDestroyModule() override {
        UIModuleSimple::OnDestroyModule();
        _controller.reset();
        _datas.reset();
    }

    Controller* controller() const { return _controller.get(); }

protected:
    // Keeps a copy of the list and hands the caller's list to the controller.
    bool KeepCopy(const std::shared_ptr<std::vector<T>>& list) {
        if (!list || !_controller) return false;
        _datas = std::make_shared<std::vector<T>>(*list);
        _controller->OnConnectReceiver(this);
        return true;
    }

    std::unique_ptr<Controller> _controller;
    std::shared_ptr<std::vector<T>> _datas;
};

}  // namespace Olmo::UIModule
