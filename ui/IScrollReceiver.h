#pragma once
// Where a recycled cell of a scroll view reports what happens to it; the value is the cell.
namespace Olmo::UIModule {

class ScrollItem;

class IScrollReceiver {
public:
    virtual ~IScrollReceiver() = default;
    virtual void OnSetInfoEvent(ScrollItem* value) = 0;
    virtual void OnSelectEvent(ScrollItem* value) = 0;
    virtual void OnDoubleClickEvent(ScrollItem* value) = 0;
};

}  // namespace Olmo::UIModule
