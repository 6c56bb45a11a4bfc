/*
 * Sets a rectangle's width and height to the size its layout elements report, leaving
 * unconstrained axes alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
    auto* rt = RectTransform::Of(transform());
    if (!rt) return;
    // Width goes first, since the height wanted may depend on it, as with wrapped text.
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
        if (mode == FitMode::Unconstrained) continue;
        const float size =
            mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
        const float current = axis == 0 ? rt->rect().width : rt->rect().height;
        // Skipping an equal size lets a settled layout stay untouched.
        if (current != size)
            rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                          size);
    }
}

}  // namespace engine
