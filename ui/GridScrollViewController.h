/*
 * Shows a long list with a fixed set of cells. OnInit builds the pattern and the cells once;
 * OnEnter then takes the list and the receiver, lays the cells on the first rows, fills them and
 * subscribes to the scroll view. From there UpdateScroll turns the content's position into a first
 * row, and UpdatePage moves and refills the cells when that row changes. The pattern finds a
 * cell's data index from the cell's object, so cells are placed before they are filled. OnExit
 * unsubscribes but keeps the cells for the next OnEnter.
 */
#pragma once
// The grid's controller: one row more copies of the cell template than fit in the view, used as
// a ring of rows; scrolling moves the rows that leave the view to the rows that enter it and gives
// their cells the data items of their new places.
#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "ui/IScrollReceiver.h"
#include "ui/ScrollCells.h"
#include "ui/ScrollItem.h"
#include "ui/ScrollListenerBase.h"
#include "ui/ScrollPatternBase.h"

namespace Olmo::UIModule {

template <typename T>
class GridScrollViewController {
public:
    std::vector<engine::Ref<ScrollItem>> Items;

    GridScrollViewController() = default;
    GridScrollViewController(const GridScrollViewController&) = delete;
    GridScrollViewController& operator=(const GridScrollViewController&) = delete;
    // The subscription captures this, so it must end before the controller does.
    ~GridScrollViewController() { DisConnectScrollEvent(); }

    // Does nothing once the cells exist; a call that lacked the content or the template leaves
    // _initFlag false and may be repeated.
    void OnInit(engine::ScrollRect* rect, engine::Vector2 spacing, engine::GameObject* resource) {
        if (_initFlag) return;
        _rect = rect;
        _content = rect ? rect->content() : nullptr;
        _reousrce = resource;
        Init(spacing);
    }

    void OnEnter(std::shared_ptr<std::vector<T>> datas, IScrollReceiver* receiver) {
        if (!_initFlag) return;
        _beforeColumn = _currentColumn = 0;
        ScrollCells::SetContentPosition(_content.get(), engine::Vector2::zero());
        // Ends an earlier subscription and clears the old receiver, so it has to run before the
        // new receiver is stored.
        OnExit();
        _receiver = receiver;
        _datas = std::move(datas);
        _maxDataCount = _datas ? static_cast<int>(_datas->size()) : 0;
        Reset();
        RefreshItemData();
        ConnectScrollEvent();
        _updateFlag = true;
    }

    // Reset puts the cells back on the first rows; hasUpdatePage then moves them to the rows of
    // the current scroll position. Needs a successful OnInit, since Reset reads the pattern.
    void RefreshData(bool hasUpdatePage) {
        _maxDataCount = _datas ? static_cast<int>(_datas->size()) : 0;
        Reset();
        RefreshItemData();
        if (hasUpdatePage) UpdatePageWithScrollEnd();
        _updateFlag = true;
    }

    void AddData(const T& data) {
        ScrollDataList<T>::Add(_datas, data);
        RefreshData(true);
    }

    void RemoveData(const T& data) {
        ScrollDataList<T>::Remove(_datas, data);
        RefreshData(true);
    }

    void ClearData() {
        _beforeColumn = _currentColumn = 0;
        ScrollCells::SetContentPosition(_content.get(), engine::Vector2::zero());
        for (auto& item : Items)
            if (item) item->SetAlive(false);
        ScrollDataList<T>::Clear(_datas);
        RefreshData(true);
    }

    // Unlike RefreshData, this leaves the cells where they are and renews the content size and
    // their data.
    void OnRefresh() {
        if (!_initFlag) return;
        DynamicContentSize();
        RefreshItemData();
    }

    void OnConnectReceiver(IScrollReceiver* receiver) { _receiver = receiver; }

    // Puts the row of data item index (from 1) two rows below the top of the view.
    void OnMovePosition(int index) {
        if (!_initFlag) return;
        // With 4 cells a line, index 25 lies in row 24 / 4 = 6, so y is 4 rows; index 1 gives -2
        // rows, which becomes 0 when the content is taller than the view.
        float y = _pattern->ItemSize * static_cast<float>((index - 1) / _pattern->LineCount - 2);
        const float limit = ContentHeight() - _pattern->scrollviewSize();
        if (y > limit)
            y = limit;
        else if (y < 0)
            y = 0;
        ScrollCells::SetContentPosition(_content.get(), {0, y});
        UpdateScroll();
    }

    void OnExit() {
        Clear();
        DisConnectScrollEvent();
    }

    bool initialised() const { return _initFlag; }
    const ScrollPatternBase* pattern() const { return _pattern.get(); }
    int maxItemCount() const { return _maxItemCount; }

    // Runs on every value change of the scroll view.
    void UpdateScroll() {
        if (!_updateFlag) return;
        float value = GetScrollValue();
        // A pull of less than one row past the top counts as row 0; floor would turn -0.5 into -1
        // and the page would not be updated.
        if (value > -1 && value < 0) value = 0;
        _currentColumn = static_cast<int>(std::floor(value));
        if (_currentColumn >= 0 && _currentColumn != _beforeColumn) {
            UpdatePage();
            _beforeColumn = _currentColumn;
        }
    }

private:
    void Init(engine::Vector2 spacing) {
        if (!_reousrce || !_content) return;
        auto* itemRect = dynamic_cast<engine::RectTransform*>(_reousrce->transform());
        if (!itemRect) return;
        _pattern = std::make_unique<ScrollGridPattern>();
        _pattern->Init(_rect.get(), itemRect, spacing);
        Create();
    }

    void Create() {
        // A line of 4 and 5 rows in view give 4 * (5 + 1) = 24 cells.
        _maxItemCount = _pattern->LineCount * (_pattern->ViewCount + _bufferCount);
        Items = ScrollCells::Create(_reousrce.get(), _content.get(), _maxItemCount);
        for (std::size_t i = 0; i < Items.size(); ++i) Items[i]->_itemIDX = static_cast<std::int64_t>(i);
        _initFlag = true;
    }

    void Reset() {
        DynamicContentSize();
        const int line = _pattern->LineCount;
        for (int r = 0; r <= _pattern->ViewCount + _bufferCount - 1; ++r)
            for (int c = 0; c < line; ++c) {
                // With 4 cells a line, cell 6 goes to row 1, column 2; y is negative because the
                // rows run downwards.
                const std::size_t k = static_cast<std::size_t>(r * line + c);
                if (k < Items.size() && Items[k])
                    Items[k]->SetPosition({c * _pattern->itemWidth(), -r * _pattern->ItemSize});
            }
    }

    void DynamicContentSize() {
        _maxDataCount = _datas ? static_cast<int>(_datas->size()) : 0;
        if (_maxDataCount == 0 || !_content) return;
        // Rounds up, so 10 items at 4 a line need (10 + 3) / 4 = 3 rows.
        const int rows = (_maxDataCount + _pattern->LineCount - 1) / _pattern->LineCount;
        engine::RectTransform* viewport =
            _rect->viewport() ? _rect->viewport() : dynamic_cast<engine::RectTransform*>(_rect->transform());
        _content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, viewport->rect().width);
        _content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, _pattern->ItemSize * rows);
    }

    void RefreshItemData() {
        for (auto& item : Items) {
            if (!item) continue;
            const int index = GetItemDataIndex(item.get());
            ShowData(item.get(), index);
        }
    }

    void ShowData(ScrollItem* item, int index) {
        // The ring can reach past the end of the list; such cells are hidden instead of showing
        // old data.
        if (index < 0 || index >= _maxDataCount || !_datas) {
            item->SetAlive(false);
            return;
        }
        // The any holds a copy of type T, so a cell has to cast it to exactly T.
        item->SetInfo(std::any((*_datas)[static_cast<std::size_t>(index)]), _receiver);
        item->SetAlive(true);
    }

    void UpdatePage() {
        const int line = _pattern->LineCount;
        for (int i = 0; i <= _pattern->ViewCount + _bufferCount - 1; ++i) {
            const int row = _currentColumn + i;
            // The cell count is a multiple of line, so a row keeps its cells while it stays in the
            // ring. With 24 cells at 4 a line, row 5 starts at cell 20 and row 6 at 24 % 24 = 0,
            // taking over the cells of row 0.
            const int start = (line * row) % std::max(1, _maxItemCount);
            for (int c = 0; c < line; ++c) {
                const std::size_t k = static_cast<std::size_t>(start + c);
                if (k >= Items.size() || !Items[k]) continue;
                ChangePosition(Items[k].get(), {c * _pattern->itemWidth(), -_pattern->ItemSize * row});
                ChangeData(Items[k].get());
            }
        }
    }

    // Updates the page without asking whether the row changed, because Reset has just laid the
    // cells on the first rows.
    void UpdatePageWithScrollEnd() {
        UpdatePage();
        if (_pattern->ViewCount + _bufferCount + _currentColumn < _maxDataCount) return;
        if (_rect->horizontalScrollbar()) _rect->SetHorizontalNormalizedPosition(0);
        if (_rect->verticalScrollbar()) _rect->SetVerticalNormalizedPosition(0);
    }

    void ChangePosition(ScrollItem* item, engine::Vector2 position) { item->SetPosition(position); }
    void ChangeData(ScrollItem* item) { ShowData(item, GetItemDataIndex(item)); }
    float GetScrollValue() { return _pattern->GetScrollValue(ScrollCells::ContentPosition(_content.get())); }
    int GetItemDataIndex(ScrollItem* item) { return _pattern->GetDataIndex(item->GetOwner()); }
    float ContentHeight() const { return _content ? _content->rect().height : 0; }

    void ConnectScrollEvent() {
        if (!_rect) return;
        _scrollToken = _rect->onValueChanged.Subscribe([this](engine::Vector2) { UpdateScroll(); });
    }

    // Token 0 stands for no subscription, so a second call does nothing.
    void DisConnectScrollEvent() {
        if (_rect && _scrollToken) _rect->onValueChanged.Unsubscribe(_scrollToken);
        _scrollToken = 0;
    }

    void Clear() {
        _updateFlag = false;
        _beforeColumn = _currentColumn = 0;
        if (_datas)
            for (auto& item : Items)
                if (item) item->SetAlive(false);
        _receiver = nullptr;
    }

    engine::Ref<engine::RectTransform> _content;
    // The spare row fills the view while the top row is partly scrolled out.
    int _bufferCount = 1;
    engine::Ref<engine::GameObject> _reousrce;
    engine::Ref<engine::ScrollRect> _rect;
    std::unique_ptr<ScrollPatternBase> _pattern;
    IScrollReceiver* _receiver = nullptr;
    int _maxItemCount = 0;
    int _maxDataCount = 0;
    bool _initFlag = false;
    bool _updateFlag = false;
    std::shared_ptr<std::vector<T>> _datas;
    // Both hold row numbers: the first row at the last page update, and the first row now.
    int _beforeColumn = 0;
    int _currentColumn = 0;
    engine::EventToken _scrollToken = 0;
};

}  // namespace Olmo::UIModule
