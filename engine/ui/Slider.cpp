/*
 * Maps a value in a range to a handle position and a fill, and maps pointer positions back to
 * values. Set is the common path for storing a value: it clamps, redraws and notifies on a real
 * change. Range and rounding changes pass through it silently. A press on the track moves the
 * value at once, while a press on the handle only records the grab point for the drags that
 * follow.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {
RectTransform* ParentRect(RectTransform* rt) {
    return rt ? RectTransform::Of(rt->parent()) : nullptr;
}
float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

float Slider::ClampValue(float v) const {
    // The bounds are sorted first, so a range with its minimum above its maximum still clamps.
    v = Mathf::Clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::value() const {
    return wholeNumbers_ ? std::round(value_) : value_;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so the handle sits at the start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // The stored value may lie outside the new range; it is pulled in without an event.
    Set(value_, false);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, false);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, false);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    const bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    // At a normalised value of 0.25 the handle sits at 0.25 with the fill from 0; reversed, it
    // sits at 0.75 with the fill from there to 1.
    const float at = reversed() ? 1 - normalizedValue() : normalizedValue();
    // The fill runs from the start end of the track to the handle.
    RectTransformUtility::SetAnchorsAlongAxis(fillRect_.get(), axis(), reversed() ? at : 0, reversed() ? 1 : at);
    RectTransformUtility::SetAnchorsAlongAxis(handleRect_.get(), axis(), at, at);
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The handle's parent is the track; a slider without a handle uses the fill's parent.
    RectTransform* area = ParentRect(handleRect_.get());
    if (!area) area = ParentRect(fillRect_.get());
    if (!area) return;
    const Rect r = area->rect();
    const float size = Axis(r.size(), axis());
    if (size <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    // Measured from the area's lower corner: 50 along a 200 track gives 0.25.
    local = local - Vector2(r.x, r.y) - offset_;
    const float v = Mathf::Clamp01(Axis(local, axis()) / size);
    SetNormalizedValue(reversed() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each press, so a track press doesn't inherit an earlier grab point.
    offset_ = Vector2::zero();
    RectTransform* handle = handleRect_.get();
    // A press on the handle keeps the handle under the finger instead of jumping to it.
    if (handle &&
        RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, eventData.pressEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position,
                                                                     eventData.pressEventCamera(), local))
            offset_ = local - handle->rect().center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each drag event, so a slider that stops being interactable mid-drag stops
    // following.
    if (TakesPointer(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
}

}  // namespace engine
