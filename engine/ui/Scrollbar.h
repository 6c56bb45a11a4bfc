/*
 * Declares a scrollbar that keeps an unrounded position and derives both the reported value and
 * the handle's place from it. SetValue and SetValueWithoutNotify share one path and differ only in
 * raising onValueChanged; code that mirrors another control's state should use the silent one to
 * avoid a feedback loop. Direction is reduced to an axis and a reversed flag, which the drawing
 * and dragging code both use.
 */
#pragma once
// A handle that slides in its parent area: value (0..1) is where it sits, size how much of
// the area it covers. Dragging the handle changes the value; scroll views follow it.
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    ENGINE_NESTED_ENUM(Direction, int, LeftToRight = 0, RightToLeft, BottomToTop, TopToBottom)

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps) { numberOfSteps_ = steps; }
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r);

    Event<float> onValueChanged;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    // Kept within 0 to 1 by Set and not rounded to steps; value() does the rounding.
    float value_ = 0;
    float size_ = 0.2f;
    // 0 or 1 means continuous.
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    // Grab point relative to the handle's centre.
    Vector2 offset_;
};

}  // namespace engine
