/*
 * Moves a content rectangle within a view in response to drags, wheel input, linked scrollbars and
 * its own spring or glide. Drag and wheel handlers place the content at once, while LateUpdate
 * handles motion over time, measures drag velocity and reports changes. The position limits and
 * normalised positions rest on viewBounds_ and contentBounds_, both in the view's space, so
 * UpdateBounds has to run after the content moves and before CalculateOffset is asked for a
 * correction. Scrollbars feed SetNormalizedPosition, and LateUpdate writes back to them without
 * notification, which keeps the two from calling each other in a loop.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// Returns a reference so that per-axis code can assign through it; axis 0 is x and any other value
// is y.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Critically damped spring toward target (the engine the game was written for has the same).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps the division below finite when elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float originalTo = target;
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step passed the target, or when there was no distance to cover. Landing
    // exactly on the target with zero velocity prevents oscillation. The division needs a non-zero
    // deltaTime, which LateUpdate checks before calling.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

// How far a drag beyond the edge moves the content: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // A view without extent gives no stretch and would otherwise be a divisor of zero.
    if (viewSize <= 0) return 0;
    // The result keeps the sign of the input and stays below viewSize in magnitude. With a view of
    // 200, a pull of 100 gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

}  // namespace

ScrollRect::ScrollRect() = default;
ScrollRect::~ScrollRect() = default;

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Of(transform());
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return horizontalScrollbar_.get();
}
Scrollbar* ScrollRect::verticalScrollbar() const {
    return verticalScrollbar_.get();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    // The old subscription goes first, so a replaced bar stops moving the content and setting the
    // same bar twice leaves one subscription. Passing null just detaches.
    if (Scrollbar* old = horizontalScrollbar_.get()) old->onValueChanged.Unsubscribe(horizontalToken_);
    horizontalScrollbar_ = s;
    if (s) horizontalToken_ = s->onValueChanged.Subscribe([this](float v) { SetNormalizedPosition(v, 0); });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    if (Scrollbar* old = verticalScrollbar_.get()) old->onValueChanged.Unsubscribe(verticalToken_);
    verticalScrollbar_ = s;
    if (s) verticalToken_ = s->onValueChanged.Subscribe([this](float v) { SetNormalizedPosition(v, 1); });
}

// Boxes the content's four world corners in the view's space, so a scaled or rotated content is
// measured by the upright box around it. Without content the bounds are empty.
ScrollRect::Bounds ScrollRect::GetContentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* view = viewRect();
    if (!c || !view) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Starts inside out, so the first corner replaces both ends.
    Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const Vector3& corner : corners) {
        const Vector3 p = view->InverseTransformPoint(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    if (!view) return;
    const Rect vr = view->rect();
    viewBounds_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    contentBounds_ = GetContentBounds();
    if (!content_) return;
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vector2 size = contentBounds_.size(), center = contentBounds_.center();
    const Vector2 pivot = content_->pivot();
    const Vector2 excess = viewBounds_.size() - size;
    // Widens the bounds away from the pivot. A content spanning 0 to 100 with pivot 0 in a view
    // 200 wide has an excess of 100, so its centre moves from 50 to 100 and the bounds become 0 to
    // 200: the left edge stays and the slack lies on the right. Since the padded bounds are never
    // smaller than the view, CalculateOffset cannot find a gap at both ends.
    if (excess.x > 0) {
        center.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.size().x;
    }
    if (excess.y > 0) {
        center.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.size().y;
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Works from the stored bounds shifted by delta and moves nothing itself. With a view from 0 to
// 100 and content from -20 to 180, a delta of 50 puts the left edge at 30, so the offset is -30.
// Locked axes give 0, and the 0.001 margin ignores rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min, max = contentBounds_.max;
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = viewBounds_.max.x - max.x;
        const float minOffset = viewBounds_.min.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = viewBounds_.max.y - max.y;
        const float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const Vector2 current = c->anchoredPosition();
    // A locked axis keeps its current coordinate whatever the caller worked out.
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Pressing on a gliding list stops it, even if no drag follows.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    // Stays zero if the conversion below fails.
    pointerStartLocalCursor_ = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                             eventData.pressEventCamera(), pointerStartLocalCursor_);
    // OnDrag works from this position and the starting cursor rather than adding up steps, so
    // errors don't accumulate and content pulled past an edge returns along the same path.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
    onBeginDrag.Invoke(eventData);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    const bool was = dragging_;
    // Cleared before the event, so listeners already see the drag as over. The velocity is kept,
    // and LateUpdate carries on from it.
    dragging_ = false;
    if (was) onEndDrag.Invoke(eventData);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_)
        return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), localCursor))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
    // The bounds describe the content where it is now, so the delta is taken from its current
    // position, not from the drag's start.
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // This brings the content back to the edge; Elastic then lets it out again by the damped
    // amount. If the cursor is 100 past the edge of a 200 view, the content rests about 43 past
    // it.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    // Wheel down is positive, content up is positive.
    delta.y *= -1;
    // With one scrolling axis, the stronger wheel direction drives it, so a sideways wheel can
    // scroll a vertical list. A delta of (3, -1) becomes (0, 3).
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Only Clamped is held at the edge here; Elastic may overshoot and is pulled back by
    // LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (dt > 0) {
        // While a drag is on, OnDrag owns the position, so spring and glide wait until it ends.
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // The spring is chosen per axis: one axis can return to its edge while the other
                // still glides.
                if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                    float speed = At(velocity_, axis);
                    At(position, axis) =
                        SmoothDamp(At(c->anchoredPosition(), axis), At(c->anchoredPosition(), axis) + At(offset, axis),
                                   speed, elasticity_, dt);
                    // Cuts off the slow tail, so that the motion comes to a real stop.
                    if (std::fabs(speed) < 1) speed = 0;
                    At(velocity_, axis) = speed;
                } else if (inertia_) {
                    // Raising the rate to the frame time makes the slowdown independent of frame
                    // rate: at 0.135, a velocity of 1000 is 135 after one second, however many
                    // frames that took.
                    At(velocity_, axis) *= std::pow(decelerationRate_, dt);
                    if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                    At(position, axis) += At(velocity_, axis) * dt;
                } else {
                    At(velocity_, axis) = 0;
                }
            }
            // The glide may have crossed an edge in this step, so the new position is corrected
            // before it is applied.
            if (movementType_ == MovementType::Clamped) {
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        // Blends the measured drag speed in gradually, so one jerky frame doesn't decide the glide
        // after release. A frame of 0.02 seconds moves the velocity a fifth of the way to the new
        // reading.
        if (dragging_ && inertia_) {
            const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
        }
    }
    if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        // Read before UpdatePrevData sets the flag: the first pass after enabling sets up the
        // scrollbars but raises no event.
        const bool notify = hasPrev_;
        // Stored before the listeners run, so if one of them moves the content, the next
        // LateUpdate sees that as a new change.
        UpdatePrevData();
        if (notify) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = axis == 0 ? horizontalScrollbar_.get() : verticalScrollbar_.get();
        if (!bar) continue;
        const float contentSize = At(contentBounds_.size(), axis);
        // The bar shows the visible share of the content and shrinks while it is overstretched: a
        // view of 200 over 800 gives 0.25, and 0.125 when pulled 100 past the edge.
        bar->SetSize(contentSize > 0
                         ? Mathf::Clamp01((At(viewBounds_.size(), axis) - std::fabs(At(offset, axis))) / contentSize)
                         : 1);
        bar->SetValueWithoutNotify(NormalizedPosition(axis));
    }
}

Vector2 ScrollRect::normalizedPosition() {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    return NormalizedPosition(0);
}

float ScrollRect::verticalNormalizedPosition() {
    return NormalizedPosition(1);
}

// Gives how much of the hidden length lies before the view's lower edge. With a view starting at
// 0, 200 long, and content starting at -150, 800 long, it is 150 / 600 = 0.25. The result is not
// clamped, so overstretched content can read below 0 or above 1.
float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    const float viewMin = At(viewBounds_.min, axis), contentMin = At(contentBounds_.min, axis);
    // Nothing is hidden, so there is no length to divide by and the answer can only be one end or
    // the other.
    if (hidden <= 0 || Mathf::Approximately(hidden, 0)) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / hidden;
}

// The inverse of NormalizedPosition: 0.25 with 600 hidden puts the content's lower edge 150 before
// the view's. The value is not clamped here.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    const float hidden = At(contentBounds_.size(), axis) - At(viewBounds_.size(), axis);
    const float contentMin = At(viewBounds_.min, axis) - value * hidden;
    // Content positions are in the view's space: move the content's local position by the difference.
    Vector3 local = c->localPosition();
    const float current = axis == 0 ? local.x : local.y;
    const float target = current + contentMin - At(contentBounds_.min, axis);
    // Differences this small are ignored, so an echo of the current position neither moves the
    // content nor kills its glide.
    if (std::fabs(current - target) > 0.01f) {
        (axis == 0 ? local.x : local.y) = target;
        c->SetLocalPosition(local);
        // Otherwise the old glide would carry the content away from the place just set.
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnEnable() {
    // Forces the next LateUpdate to refresh the scrollbars and take a new baseline.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    // Ends the drag without raising onEndDrag; a later OnEndDrag then finds no drag and stays
    // silent too.
    dragging_ = false;
    velocity_ = Vector2::zero();
}

}  // namespace engine
