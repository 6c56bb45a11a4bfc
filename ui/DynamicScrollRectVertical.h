/*
 * Binds the windowed list to the y axis.
 */
#pragma once
// A dynamic scroll view that scrolls down its list.
#include "engine/ui/RectTransform.h"
#include "ui/DynamicScrollRect.h"

class DynamicScrollRectVertical : public DynamicScrollRect {
protected:
    float GetDimension(engine::Vector2 v) const override { return v.y; }
    engine::Vector2 GetVector(float a) const override { return {0, a}; }
    engine::Vector2 GetReverseVector(float a) const override { return {a, 0}; }
    // Items are placed at falling y, so the list runs downwards.
    int OneOrMinusOne() const override { return -1; }
    // The content's y rises as the list advances, so it already counts as the distance.
    int ReverseOneOrMinusOne() const override { return 1; }
    float GetViewSize() override { return t() ? t()->rect().height : 0; }
};
