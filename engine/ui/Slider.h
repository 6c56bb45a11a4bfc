/*
 * Declares a slider whose value writes all go through Set, with the notify flag telling SetValue
 * apart from SetValueWithoutNotify. SetNormalizedValue first maps a fraction onto the range and
 * then follows the same path. The direction is reduced to an axis index and a reversed flag.
 */
#pragma once
// A value between minValue and maxValue shown by a fill rectangle and a handle, set by
// pressing or dragging along its direction.
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    ENGINE_NESTED_ENUM(Direction, int, LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom)

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    // The fraction is not clamped here: with a range of 10 to 30, 0.25 gives 15 and 1.5 gives 40,
    // and that number goes to SetValue as it is.
    void SetNormalizedValue(float v) { SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, v)); }
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // Gives 0 for the two horizontal directions and 1 for the two vertical ones.
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    // True where the value grows towards the left or the bottom, so axis and reversed together
    // tell the four directions apart.
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Vector2 offset_;
};

}  // namespace engine
