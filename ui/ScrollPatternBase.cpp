/*
 * Measures the viewport and the template cell, then fixes pivots and anchors so that scrolling
 * runs along one axis with a known sign. Each subclass Init runs the base Init first and picks its
 * step and page size from the counts found there. GetDataIndex goes the other way, from a cell's
 * anchored position back to its place in the data, and so relies on the anchors set in Init.
 */
#include "ui/ScrollPatternBase.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Olmo::UIModule {
using engine::RectTransform;
using engine::Vector2;

namespace {
RectTransform* ViewportOf(engine::ScrollRect* scrollRect) {
    if (RectTransform* viewport = scrollRect->viewport()) return viewport;
    return dynamic_cast<RectTransform*>(scrollRect->transform());
}

void Arrange(RectTransform* rt, Vector2 pivot, Vector2 anchorMin, Vector2 anchorMax) {
    if (!rt) return;
    rt->SetPivot(pivot);
    rt->SetAnchors(anchorMin, anchorMax);
}

int Floor(float v) {
    return static_cast<int>(std::floor(v));
}
}  // namespace

void ScrollPatternBase::Init(engine::ScrollRect* scrollRect, RectTransform* item, Vector2 spacing) {
    const engine::Rect itemRect = item->rect();
    // The pitch is the cell's size plus the gap: a width of 100 with a gap of 10 gives 110.
    _itemWidth = itemRect.width + spacing.x;
    _itemHeight = itemRect.height + spacing.y;
    Spacing = spacing;
    _content = scrollRect->content();
    const engine::Rect view = ViewportOf(scrollRect)->rect();
    _viewportHeight = view.height;
    // Both counts are at least 1, because ScrollViewController divides by ViewCount. Columns round
    // down and rows round up: a view 500 high at 110 per row gives 4.55, so 5 rows.
    _gridXCount = std::max(1, Floor(view.width / _itemWidth));
    _gridYCount = std::max(1, static_cast<int>(std::ceil(view.height / _itemHeight)));
}

void ScrollDownPattern::Init(engine::ScrollRect* scrollRect, RectTransform* item, Vector2 spacing) {
    // The metrics are read before Arrange changes the anchors, since a rectangle's size can depend
    // on them.
    ScrollPatternBase::Init(scrollRect, item, spacing);
    Arrange(_content.get(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    Arrange(item, {0, 1}, {0, 1}, {0, 1});
    item->SetLocalPosition(engine::Vector3::zero());
    ItemSize = _itemHeight;
    ViewCount = _gridYCount;
}

int ScrollDownPattern::GetDataIndex(RectTransform* owner) {
    // Rows run downwards, so y is negated: -220 at a pitch of 110 gives index 2. Flooring keeps
    // cells above the start negative (y of 110 gives -1), and the controller hides those.
    return Floor(-owner->anchoredPosition().y / (owner->rect().height + Spacing.y));
}

void ScrollUpPattern::Init(engine::ScrollRect* scrollRect, RectTransform* item, Vector2 spacing) {
    ScrollPatternBase::Init(scrollRect, item, spacing);
    Arrange(_content.get(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    Arrange(item, {0, 0}, {0, 0}, {0, 0});
    item->SetLocalPosition(engine::Vector3::zero());
    ItemSize = _itemHeight;
    ViewCount = _gridYCount;
}

int ScrollUpPattern::GetDataIndex(RectTransform* owner) {
    return Floor(owner->anchoredPosition().y / (owner->rect().height + Spacing.y));
}

void ScrollLeftPattern::Init(engine::ScrollRect* scrollRect, RectTransform* item, Vector2 spacing) {
    ScrollPatternBase::Init(scrollRect, item, spacing);
    Arrange(_content.get(), {0, 1}, {0, 0.5f}, {0, 0.5f});
    Arrange(item, {0, 0}, {0, 0.5f}, {0, 0.5f});
    item->SetLocalPosition(engine::Vector3::zero());
    ItemSize = _itemWidth;
    ViewCount = _gridXCount;
}

int ScrollLeftPattern::GetDataIndex(RectTransform* owner) {
    return Floor(owner->anchoredPosition().x / (owner->rect().width + Spacing.x));
}

void ScrollGridPattern::Init(engine::ScrollRect* scrollRect, RectTransform* item, Vector2 spacing) {
    ScrollPatternBase::Init(scrollRect, item, spacing);
    Arrange(_content.get(), {0, 1}, {0, 1}, {1, 1});
    Arrange(item, {0, 1}, {0, 1}, {0, 1});
    item->SetLocalPosition(engine::Vector3::zero());
    ItemSize = _itemHeight;
    ViewCount = _gridYCount;
    LineCount = _gridXCount;
    _scrollviewSize = _viewportHeight;
}

int ScrollGridPattern::GetDataIndex(RectTransform* owner) {
    const engine::Rect r = owner->rect();
    const Vector2 p = owner->anchoredPosition();
    // Column plus full rows before it: x 220 and y -330 at a pitch of 110 both ways, with 4
    // columns, give 2 + 3 * 4 = 14.
    return Floor(p.x / (r.width + Spacing.x)) + Floor(-p.y / (r.height + Spacing.y)) * LineCount;
}

}  // namespace Olmo::UIModule
