/*
 * Shows a long data list with a fixed set of cells used as a ring of three pages. OnInit picks the
 * pattern and makes the cells, OnEnter takes the list, lays the cells out around page 0 and
 * subscribes to the scroll rect, and from then on UpdateScroll compares the page in view with the
 * last one and lets NextPage or PrevPage move the farthest page. The pattern does all the
 * geometry, so the paging is the same for each direction. OnExit has to come before another
 * OnEnter, as only one subscription token is kept.
 */
#pragma once
// The list's controller: three pages of cell copies (the one before, the one in view, the one
// after) in one line that scrolls down, up or sideways; each scroll event that reaches another
// page moves one page of copies ahead or back and gives them their data items.
#include <algorithm>
#include <any>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ScrollCells.h"
#include "ui/ScrollItem.h"
#include "ui/ScrollListenerBase.h"
#include "ui/ScrollPatternBase.h"
#include "ui/UIModuleSimple.h"

namespace Olmo::UIModule {

template <typename T>
class ScrollViewController {
public:
    ScrollViewController() = default;
    ScrollViewController(const ScrollViewController&) = delete;
    ScrollViewController& operator=(const ScrollViewController&) = delete;
    // The subscribed handler captures this, so it must be gone before the controller is.
    ~ScrollViewController() { DisConnectScrollEvent(); }

    void OnInit(engine::ScrollRect* rect, engine::Vector2 spacing, engine::GameObject* resource,
                eScrollPattern patternType) {
        _resource = resource;
        _rect = rect;
        // Each early return here leaves _initFlag false, and OnEnter and OnRefresh then do nothing
        // with the cells.
        if (!_resource || !_rect) return;
        switch (patternType) {
            case eScrollPattern::VerticalDown:
                _pattern = std::make_unique<ScrollDownPattern>();
                break;
            case eScrollPattern::VerticalUp:
                _pattern = std::make_unique<ScrollUpPattern>();
                break;
            case eScrollPattern::Horizontal:
                _pattern = std::make_unique<ScrollLeftPattern>();
                break;
        }
        auto* itemRect = dynamic_cast<engine::RectTransform*>(_resource->transform());
        if (!_pattern || !itemRect) return;
        _pattern->Init(_rect.get(), itemRect, spacing);
        Create();
    }

    void OnEnter(std::shared_ptr<std::vector<T>> datas) {
        _beforePageNumber = _currentPageNumber = _changePageStartIndex = 0;
        if (!_initFlag) return;
        // Scroll events raised while the content and cells are being put back are ignored; the
        // flag goes up again only when the layout is complete.
        _updateFlag = false;
        ScrollCells::SetContentPosition(_rect->content(), engine::Vector2::zero());
        // The list is shared with the caller, not copied, so AddData, RemoveData, ClearData and
        // OnExit change the caller's vector as well.
        _datas = std::move(datas);
        _maxDataCount = _datas ? static_cast<int>(_datas->size()) : 0;
        Reset();
        RefreshItemData();
        ConnectScrollEvent();
        _updateFlag = true;
    }

    void RefreshData(bool) {
        _maxDataCount = _datas ? static_cast<int>(_datas->size()) : 0;
        Reset();
        RefreshItemData();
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
        ScrollCells::SetContentPosition(_rect ? _rect->content() : nullptr, engine::Vector2::zero());
        for (auto& item : _items)
            if (item) item->SetAlive(false);
        ScrollDataList<T>::Clear(_datas);
        RefreshData(true);
    }
    // Unlike RefreshData this moves no cell: each one stays where it is and is filled again from
    // the index its position gives, so the scroll place is kept.
    void OnRefresh() {
        if (!_initFlag) return;
        DynamicContentSize();
        RefreshItemData();
    }
    void OnConnectReceiver(IScrollReceiver* receiver) { _receiver = receiver; }
    void OnExit() {
        Clear();
        DisConnectScrollEvent();
    }
    void ItemClear() {}

    void UpdateScroll() {
        if (!_updateFlag) return;
        // Cuts to whole cells, then to whole pages: with a ViewCount of 5, a scroll of 7.4 cells
        // gives 7 / 5 = page 1. Both steps round towards zero, so pulling back past the start by
        // less than a page still counts as page 0.
        const int page = static_cast<int>(_pattern->GetScrollValue(ScrollCells::ContentPosition(_rect->content()))) /
                         _pattern->ViewCount;
        if (page == _beforePageNumber) return;
        _currentPageNumber = page;
        if (page > _beforePageNumber)
            NextPage();
        else
            PrevPage();
        _beforePageNumber = page;
    }

    bool initialised() const { return _initFlag; }
    const std::vector<engine::Ref<ScrollItem>>& items() const { return _items; }

private:
    void Create() {
        // One page before the view, one in it and one after it. The list from ScrollCells::Create
        // can be shorter, since copies without a ScrollItem are left out.
        _maxItemCount = 3 * _pattern->ViewCount;
        _items = ScrollCells::Create(_resource.get(), _rect->content(), _maxItemCount);
        _initFlag = true;
    }

    // Copy k goes to step k - ViewCount. With a ViewCount of 5, copies 0 to 4 take steps -5 to -1,
    // before the start, 5 to 9 fill the view and 10 to 14 wait after it.
    void Reset() {
        DynamicContentSize();
        for (std::size_t k = 0; k < _items.size(); ++k)
            if (_items[k])
                _items[k]->SetPosition(_pattern->GetChangePosition(
                    _pattern->ItemSize * (static_cast<float>(k) - static_cast<float>(_pattern->ViewCount))));
    }

    // Also renews _maxDataCount, the upper bound in ShowData, so it has to run before
    // RefreshItemData. An empty list leaves the content's size as it was.
    void DynamicContentSize() {
        _maxDataCount = _datas ? static_cast<int>(_datas->size()) : 0;
        if (_maxDataCount == 0) return;
        const engine::Vector2 size = _pattern->GetContentSize(_maxDataCount);
        engine::RectTransform* content = _rect->content();
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
        content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    }

    void RefreshItemData() {
        for (auto& item : _items)
            if (item) ShowData(item.get(), _pattern->GetDataIndex(item->GetOwner()));
    }

    void ShowData(ScrollItem* item, int index) {
        if (!_datas || index < 0 || index >= _maxDataCount) {
            item->SetAlive(false);
            return;
        }
        // The cell is filled before it is shown, so it does not appear with the data of its former
        // place. The any holds a copy of the element.
        item->SetInfo(std::any((*_datas)[static_cast<std::size_t>(index)]), _receiver);
        item->SetAlive(true);
    }

    // Moves the ViewCount copies from start on to consecutive steps from firstStep on. Here the
    // step is also the data index, so steps before 0 or past the end hide their cell. Start is a
    // multiple of ViewCount, so a page never wraps round the ring; the size check covers a shorter
    // _items.
    void MovePage(int start, int firstStep) {
        for (int i = 0; i < _pattern->ViewCount; ++i) {
            const std::size_t k = static_cast<std::size_t>(start + i);
            if (k >= _items.size() || !_items[k]) continue;
            const int step = i + firstStep;
            _items[k]->SetPosition(_pattern->GetChangePosition(_pattern->ItemSize * static_cast<float>(step)));
            ShowData(_items[k].get(), step);
        }
    }

    // The first page of the ring becomes the last. With a ViewCount of 5, going from page 0 to 1
    // moves copies 0 to 4 from steps -5 to -1 to steps 10 to 14, and the ring then starts at copy
    // 5.
    void NextPage() {
        const int start = _changePageStartIndex;
        _changePageStartIndex = (start + _pattern->ViewCount) % std::max(1, _maxItemCount);
        MovePage(start, _pattern->ViewCount * (_currentPageNumber + 1));
    }

    // Undoes NextPage: the last page of the ring becomes the first. From a start of 0 with 15
    // copies, 0 - 5 wraps to 10, so copies 10 to 14 move in front.
    void PrevPage() {
        int start = _changePageStartIndex - _pattern->ViewCount;
        if (start < 0) start += _maxItemCount;
        _changePageStartIndex = start;
        MovePage(start, _pattern->ViewCount * (_currentPageNumber - 1));
    }

    void ConnectScrollEvent() {
        _scrollToken = _rect->onValueChanged.Subscribe([this](engine::Vector2) { UpdateScroll(); });
    }
    void DisConnectScrollEvent() {
        if (_rect && _scrollToken) _rect->onValueChanged.Unsubscribe(_scrollToken);
        _scrollToken = 0;
    }
    // Empties the vector shared with the caller of OnEnter, which is why ScrollListenerBase keeps
    // a copy of its own. The page numbers go back to 0 to match the layout that the next OnEnter
    // builds.
    void Clear() {
        _updateFlag = false;
        if (_datas) {
            _datas->clear();
            for (auto& item : _items)
                if (item) item->SetAlive(false);
        }
        _beforePageNumber = _currentPageNumber = _changePageStartIndex = 0;
    }

    engine::Ref<engine::GameObject> _resource;
    engine::Ref<engine::ScrollRect> _rect;
    std::unique_ptr<ScrollPatternBase> _pattern;
    IScrollReceiver* _receiver = nullptr;
    int _maxItemCount = 0;
    int _maxDataCount = 0;
    bool _initFlag = false;
    // While false, UpdateScroll ignores scroll events.
    bool _updateFlag = false;
    std::vector<engine::Ref<ScrollItem>> _items;
    std::shared_ptr<std::vector<T>> _datas;
    // The page the cells are laid out for; UpdateScroll moves cells only when the page in view
    // differs from it.
    int _beforePageNumber = 0;
    int _currentPageNumber = 0;
    // Index in _items of the first copy of the page lying before the view; moves in steps of
    // ViewCount.
    int _changePageStartIndex = 0;
    // Zero means not subscribed.
    engine::EventToken _scrollToken = 0;
};

}  // namespace Olmo::UIModule
