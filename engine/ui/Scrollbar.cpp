/*
 * Turns drags on the handle into a value from 0 to 1 and shows that value by moving the handle's
 * anchors inside its parent. Changes to the value go through Set, which clamps, redraws and then
 * notifies if asked. OnBeginDrag must come before OnDrag, since it records where the handle was
 * grabbed.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Snaps to evenly spaced stops when there are at least two: with 5 steps, 0.3 becomes round(1.2) /
// 4 = 0.25.
float Scrollbar::value() const {
    if (numberOfSteps_ > 1) return std::round(value_ * (numberOfSteps_ - 1)) / (numberOfSteps_ - 1);
    return value_;
}

void Scrollbar::SetSize(float s) {
    size_ = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    const float before = value();
    value_ = Mathf::Clamp01(v);
    UpdateVisuals();
    // Compares stepped values, so a drag within one step raises nothing.
    if (notify && value() != before) onValueChanged.Invoke(value());
}

void Scrollbar::UpdateVisuals() {
    // Only the part the handle leaves free is travelled: value 0.5 with size 0.2 spans 0.4 to 0.6.
    const float movement = value() * (1 - size_);
    if (reversed())
        RectTransformUtility::SetAnchorsAlongAxis(handleRect_.get(), axis(), 1 - movement - size_, 1 - movement);
    else
        RectTransformUtility::SetAnchorsAlongAxis(handleRect_.get(), axis(), movement, movement + size_);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    offset_ = Vector2::zero();
    RectTransform* handle = handleRect_.get();
    Vector2 local;
    if (handle && RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position,
                                                                           eventData.pressEventCamera(), local))
        offset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    auto* area = handle ? RectTransform::Of(handle->parent()) : nullptr;
    if (!area || !IsInteractable()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    const Rect r = area->rect();
    // The handle's lower corner measured from the area's, with the grab point taken out so the
    // handle doesn't jump.
    const Vector2 handleCorner = local - offset_ - Vector2(r.x, r.y) - handle->rect().size() * 0.5f;
    const float remaining = (axis() == 0 ? r.width : r.height) * (1 - size_);
    // A handle that fills the area has nowhere to go.
    if (remaining <= 0) return;
    float v = (axis() == 0 ? handleCorner.x : handleCorner.y) / remaining;
    if (reversed()) v = 1 - v;
    SetValue(v);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
