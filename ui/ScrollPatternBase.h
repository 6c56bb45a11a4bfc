/*
 * Turns scrolling into numbers that a controller can page with. Init must run first, since it sets
 * the ItemSize that GetScrollValue divides by. GetChangePosition then turns a distance along the
 * scroll into a cell's anchored position, and GetDataIndex reads such a position back as an index.
 * The subclasses differ in axis, sign and anchors, so a change to one of these methods has to be
 * matched in the others of the same pattern.
 */
#pragma once
// How a scroll view lays its recycled cells out: the scroll step of a row or column, how many fit
// in the viewport, the position of a step, a cell's data index and the content's size. One
// pattern per direction (down, up, sideways) and the grid's rows of several columns.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Olmo::UIModule {

class ScrollPatternBase {
public:
    virtual ~ScrollPatternBase() = default;

    // Cell size along the scroll direction plus the gap; zero until a subclass Init has run.
    float ItemSize = 0;
    engine::Vector2 Spacing;
    // Steps in one page, at least 1 after a subclass Init. ScrollViewController makes three times
    // as many copies.
    int ViewCount = 0;
    // Cells per step: 1 in the single-line patterns, the column count in the grid.
    int LineCount = 1;

    // Metrics from the viewport and the template's rectangle.
    virtual void Init(engine::ScrollRect* scrollRect, engine::RectTransform* item, engine::Vector2 spacing);
    // The result counts cells, not position units: content moved by 275 at an ItemSize of 110
    // gives 2.5.
    virtual float GetScrollValue(engine::Vector2 currentPos) = 0;
    virtual engine::Vector2 GetChangePosition(float currentPos) = 0;
    virtual int GetDataIndex(engine::RectTransform* owner) = 0;
    virtual engine::Vector2 GetContentSize(int dataCount) = 0;

    float itemWidth() const { return _itemWidth; }
    float itemHeight() const { return _itemHeight; }
    float scrollviewSize() const { return _scrollviewSize; }

protected:
    engine::Ref<engine::RectTransform> _content;
    int _gridXCount = 1;
    int _gridYCount = 1;
    float _itemWidth = 0;
    float _itemHeight = 0;
    // Set only by the grid pattern's Init; the other patterns leave it at 0.
    float _scrollviewSize = 0;
    float _viewportHeight = 0;
};

class ScrollDownPattern : public ScrollPatternBase {
public:
    void Init(engine::ScrollRect* scrollRect, engine::RectTransform* item, engine::Vector2 spacing) override;
    float GetScrollValue(engine::Vector2 currentPos) override { return currentPos.y / ItemSize; }
    engine::Vector2 GetChangePosition(float currentPos) override { return {0, -currentPos}; }
    int GetDataIndex(engine::RectTransform* owner) override;
    // The gap is counted for the last cell too: 10 cells at a pitch of 110 give a height of 1100.
    engine::Vector2 GetContentSize(int dataCount) override { return {_itemWidth, _itemHeight * dataCount}; }
};

class ScrollUpPattern : public ScrollPatternBase {
public:
    void Init(engine::ScrollRect* scrollRect, engine::RectTransform* item, engine::Vector2 spacing) override;
    // The list grows upwards from the bottom, so scrolling on moves the content down to negative
    // y; the minus makes the value rise from 0.
    float GetScrollValue(engine::Vector2 currentPos) override { return -currentPos.y / ItemSize; }
    engine::Vector2 GetChangePosition(float currentPos) override { return {0, currentPos}; }
    int GetDataIndex(engine::RectTransform* owner) override;
    engine::Vector2 GetContentSize(int dataCount) override { return {_itemWidth, _itemHeight * dataCount}; }
};

class ScrollLeftPattern : public ScrollPatternBase {
public:
    void Init(engine::ScrollRect* scrollRect, engine::RectTransform* item, engine::Vector2 spacing) override;
    // Scrolling on moves the content to the left, to negative x, hence the minus here while cell
    // positions in GetChangePosition stay positive.
    float GetScrollValue(engine::Vector2 currentPos) override { return -currentPos.x / ItemSize; }
    engine::Vector2 GetChangePosition(float currentPos) override { return {currentPos, 0}; }
    int GetDataIndex(engine::RectTransform* owner) override;
    engine::Vector2 GetContentSize(int dataCount) override { return {_itemWidth * dataCount, _itemHeight}; }
};

class ScrollGridPattern : public ScrollPatternBase {
public:
    void Init(engine::ScrollRect* scrollRect, engine::RectTransform* item, engine::Vector2 spacing) override;
    float GetScrollValue(engine::Vector2 currentPos) override { return currentPos.y / ItemSize; }
    engine::Vector2 GetChangePosition(float currentPos) override { return {0, -currentPos}; }
    int GetDataIndex(engine::RectTransform* owner) override;
    engine::Vector2 GetContentSize(int dataCount) override { return {_itemWidth, _itemHeight * dataCount}; }
};

}  // namespace Olmo::UIModule
