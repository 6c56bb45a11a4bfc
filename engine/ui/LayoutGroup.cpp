/*
 * Geometry shared by the layout groups: picks the children that take part, finds where a block of
 * them starts, and writes one child's place along one axis. Positions run from the left edge
 * rightwards on axis 0 and from the top edge downwards on axis 1.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(transform());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform()->children())
        if (auto* rt = RectTransform::Of(child); rt && LayoutUtility::TakesPart(rt)) out.push_back(rt);
    return out;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Reads the alignment as row * 3 + column: 5 gives column 2, so 1.0 horizontally, and row 1,
    // so 0.5 vertically.
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    const RectTransform* rt = rectTransform();
    const float size = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
    const float withPadding = requiredSpace + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    // Negative when the content does not fit, so a centred block sticks out on both sides: size
    // 100, padding 10 + 10 and content 120 give -40, and a start of 10 - 20 = -10.
    const float surplus = size - withPadding;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    Vector2 min = child->anchorMin(), max = child->anchorMax();
    if (axis == 0) {
        min.x = max.x = 0;
    } else {
        min.y = max.y = 1;
    }
    if (min != child->anchorMin() || max != child->anchorMax()) child->SetAnchors(min, max);
    // The size goes first because the placement below reads the resulting rectangle. With both
    // anchors on one point, sizeDelta is the size itself.
    if (size >= 0) {
        Vector2 sd = child->sizeDelta();
        (axis == 0 ? sd.x : sd.y) = size;
        if (sd != child->sizeDelta()) child->SetSizeDelta(sd);
    }
    const float actual = axis == 0 ? child->rect().width : child->rect().height;
    Vector2 ap = child->anchoredPosition();
    if (axis == 0)
        ap.x = pos + actual * child->pivot().x;
    else
        ap.y = -pos - actual * (1 - child->pivot().y);
    if (ap != child->anchoredPosition()) child->SetAnchoredPosition(ap);
}

}  // namespace engine
