/*
 * Measures and places children in a row or a column. ChildSizes reads one child's sizes, Totals
 * combines them, and both the reported totals and the placement along the line use that result, so
 * they agree. Along the line, sizes add up and spare space is shared; across it, each child is
 * fitted on its own.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float SizeOn(const RectTransform* rt, int axis) {
    return axis == 0 ? rt->rect().width : rt->rect().height;
}
}  // namespace

// A child whose size is not controlled reports its current size as both minimum and preferred.
// Forced expansion still gives it a flexible weight of at least 1, so its cell can grow while the
// child does not.
HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child,
                                                                                   int axis) const {
    Sizes s{};
    if (!control_[axis]) {
        s.min = s.preferred = SizeOn(child, axis);
        s.flexible = 0;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::Totals(int axis) const {
    const float pad = float(axis == 0 ? padding().horizontal() : padding().vertical());
    // True for the height of a row and the width of a column.
    const bool across = vertical_ != (axis == 1);
    Sizes t{pad, pad, 0};
    const auto children = rectChildren();
    for (const RectTransform* child : children) {
        const Sizes s = ChildSizes(child, axis);
        if (across) {
            t.min = std::max(s.min + pad, t.min);
            t.preferred = std::max(s.preferred + pad, t.preferred);
            t.flexible = std::max(s.flexible, t.flexible);
        } else {
            t.min += s.min + spacing_;
            t.preferred += s.preferred + spacing_;
            t.flexible += s.flexible;
        }
    }
    // The loop added a spacing per child, one more than there are gaps: three children of 50 with
    // spacing 10 come to 180, then 170, plus padding.
    if (!across && !children.empty()) {
        t.min -= spacing_;
        t.preferred -= spacing_;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

float HorizontalOrVerticalLayoutGroup::Total(int axis, bool preferred) const {
    const Sizes t = Totals(axis);
    return preferred ? t.preferred : t.min;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // Widths go first, so a height that depends on width is read after the new width is set.
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

void HorizontalOrVerticalLayoutGroup::PlaceChild(RectTransform* child, int axis, float pos, float cellSize,
                                                 float alignment) const {
    if (control_[axis])
        SetChildAlongAxis(child, axis, pos, cellSize);
    else
        SetChildAlongAxis(child, axis, pos + (cellSize - SizeOn(child, axis)) * alignment);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const float size = SizeOn(rt, axis);
    const float pad = float(axis == 0 ? padding().horizontal() : padding().vertical());
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    const auto children = rectChildren();
    if (across) {
        const float inner = size - pad;
        for (RectTransform* child : children) {
            const Sizes s = ChildSizes(child, axis);
            // A flexible child may fill the inner space, others stop at their preferred size: with
            // 200 inside, a minimum of 50 and a preferred size of 120, the result is 200 or 120.
            const float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            PlaceChild(child, axis, GetStartOffset(axis, required), required, alignment);
        }
        return;
    }
    const Sizes totals = Totals(axis);
    float pos = float(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0;
    const float surplus = size - totals.preferred;
    // Without flexible weight the whole line is shifted by the alignment; otherwise a surplus of
    // 90 over a total weight of 3 adds 30 per unit of weight.
    if (surplus > 0) {
        if (totals.flexible == 0)
            pos = GetStartOffset(axis, totals.preferred - pad);
        else
            flexibleMultiplier = surplus / totals.flexible;
    }
    float minMaxLerp = 0;
    // Avoids dividing by zero. With totals of 100 and 200 and a size of 150, the factor is 0.5 and
    // each child gets a size halfway between its minimum and preferred.
    if (totals.min != totals.preferred)
        minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
    for (RectTransform* child : children) {
        const Sizes s = ChildSizes(child, axis);
        const float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        PlaceChild(child, axis, pos, childSize, alignment);
        pos += childSize + spacing_;
    }
}

}  // namespace engine
