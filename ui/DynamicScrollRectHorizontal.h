#pragma once
// A dynamic scroll view that scrolls along its list to the right.
#include "engine/ui/RectTransform.h"
#include "ui/DynamicScrollRect.h"

class DynamicScrollRectHorizontal : public DynamicScrollRect {
protected:
    float GetDimension(engine::Vector2 v) const override { return v.x; }
    engine::Vector2 GetVector(float a) const override { return {a, 0}; }
    engine::Vector2 GetReverseVector(float a) const override { return {0, a}; }
    int OneOrMinusOne() const override { return 1; }
    int ReverseOneOrMinusOne() const override { return -1; }
    float GetViewSize() override { return t() ? t()->rect().width : 0; }
};
