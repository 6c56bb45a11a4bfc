/*
 * Translates between anchors, pivot and size on one side and the local position kept by Transform
 * on the other. The anchored position is not stored but computed as local position minus anchor
 * reference, so setters that move the reference read it first, change the fields, then write it
 * back. RectChanged passes a new rectangle on to the children, whose Reconcile shifts them and
 * goes deeper only where their own rectangle changed too. lastReference_ and lastRect_ hold the
 * state these comparisons start from.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/ui/ILayoutController.h"

namespace engine {
namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
}  // namespace

RectTransform::~RectTransform() = default;

Rect RectTransform::parentRect() const {
    if (const auto* p = Of(parent())) return p->rect();
    return {};
}

// The point, in the parent's local space, that the anchored position is measured from: the pivot's
// fraction of the way between the anchors. For a parent 200 wide with a centred pivot (x from
// -100), anchors 0.25 to 0.75 and pivot 0 give -100 + 200 * 0.25 = -50.
Vector2 RectTransform::AnchorReference() const {
    const Rect pr = parentRect();
    const Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Vector2(pr.x, pr.y) + Mul(pr.size(), anchor);
}

void RectTransform::EnsurePlaced() const {
    if (placed_) return;
    auto* self = const_cast<RectTransform*>(this);
    // Set before the work below, so a call that comes back here returns at once.
    self->placed_ = true;
    const Vector2 ref = AnchorReference();
    // A new object sits on its anchors, unless it was moved before its first layout.
    const Vector3 lp = localPosition();
    // Exactly (0, 0) counts as not yet moved; any other position is kept and simply read as an
    // anchored offset.
    if (lp.x == 0 && lp.y == 0) self->Transform::SetLocalPosition({ref.x, ref.y, lp.z});
    lastReference_ = ref;
    lastRect_ = rect();
}

Rect RectTransform::rect() const {
    const Rect pr = parentRect();
    // Anchors that are apart stretch with the parent: a parent 200 wide, anchors 0 to 1 and
    // sizeDelta -20 give 180, with x at -90 for a centred pivot. Anchors on one point leave
    // sizeDelta as the size.
    const Vector2 size = Mul(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchoredPosition() const {
    EnsurePlaced();
    const Vector3 lp = localPosition();
    return Vector2(lp.x, lp.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    EnsurePlaced();
    const Vector2 ref = AnchorReference();
    // Records the reference this position was written against; otherwise the next Reconcile would
    // add the difference a second time.
    lastReference_ = ref;
    Transform::SetLocalPosition({ref.x + v.x, ref.y + v.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition({v.x, v.y});
    const Vector3 lp = localPosition();
    Transform::SetLocalPosition({lp.x, lp.y, v.z});
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Must be read before the anchors change, since it is computed from them. Writing it back
    // afterwards keeps the offset and moves the rectangle to the new anchors.
    const Vector2 anchored = anchoredPosition();
    if (min != anchorMin_ || max != anchorMax_) SceneChanges::MarkLayout();
    anchorMin_ = min;
    anchorMax_ = max;
    SetAnchoredPosition(anchored);
    RectChanged();
}

void RectTransform::SetPivot(Vector2 v) {
    // Read before the change because the pivot takes part in the anchor reference when the anchors
    // are apart. The offset is kept, so the rectangle shifts around its pivot.
    const Vector2 anchored = anchoredPosition();
    if (v != pivot_) SceneChanges::MarkLayout();
    pivot_ = v;
    SetAnchoredPosition(anchored);
    RectChanged();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    EnsurePlaced();
    if (v != sizeDelta_) SceneChanges::MarkLayout();
    // The local position stays, so the rectangle grows around its pivot: 20 more with pivot x 0.25
    // adds 5 on the left and 15 on the right.
    sizeDelta_ = v;
    RectChanged();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    // Moves the pivot just enough to hold the upper-right corner still. With anchored 0, size
    // delta 100 and pivot 0.25, raising the offset from -25 to -15 gives size delta 90 and
    // anchored 7.5, and offsetMax stays 75.
    const Vector2 anchored = anchoredPosition() + Mul(offset, Vector2::one() - pivot_);
    if (offset != Vector2()) SceneChanges::MarkLayout();
    sizeDelta_ -= offset;
    SetAnchoredPosition(anchored);
    RectChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    // The mirror case: the lower-left corner stays, so the pivot moves by its own fraction of the
    // offset.
    const Vector2 anchored = anchoredPosition() + Mul(offset, pivot_);
    if (offset != Vector2()) SceneChanges::MarkLayout();
    sizeDelta_ += offset;
    SetAnchoredPosition(anchored);
    RectChanged();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    const Affine2D m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = m.Apply(corners[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = parentRect().size();
    // Takes off what the anchors already span: size 150 in a parent 200 wide with anchors 0 to 1
    // stores -50. The result holds for the parent's present size and stretches with it later.
    Vector2 sd = sizeDelta_;
    if (i == 0)
        sd.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float a = fromEnd ? 1.0f : 0.0f;
    Vector2 min = anchorMin_, max = anchorMax_, sd = sizeDelta_;
    // The other axis keeps its anchors, size and anchored value; just the axis of the given edge
    // is rewritten.
    Vector2 anchored = anchoredPosition();
    if (vertical) {
        min.y = max.y = a;
        sd.y = size;
        // From the far edge the offset is negative: inset 10, size 40 and pivot 0.5 from the top
        // give -10 - 20 = -30; from the bottom, 10 + 20 = 30.
        anchored.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    } else {
        min.x = max.x = a;
        sd.x = size;
        anchored.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    }
    if (min != anchorMin_ || max != anchorMax_ || sd != sizeDelta_) SceneChanges::MarkLayout();
    anchorMin_ = min;
    anchorMax_ = max;
    sizeDelta_ = sd;
    // Comes after the fields are stored, because it computes the reference from the new anchors.
    SetAnchoredPosition(anchored);
    RectChanged();
}

void RectTransform::OnParentChanged() {
    // The world position stays; the anchored position is read against the new parent.
    placed_ = true;
    // Makes the new parent's reference the baseline, so the next Reconcile does not shift the
    // object by the difference between the two parents.
    lastReference_ = AnchorReference();
    RectChanged();
}

// Marks the layout just when the parent carries a controller that arranges children; one is
// enough, so the search stops there. Under other parents a move costs no layout pass.
void RectTransform::OnRectMoved() {
    const RectTransform* p = Of(parent());
    if (!p) return;
    for (const auto& c : p->gameObject()->components())
        if (const auto* lc = detail::ComponentCast<ILayoutController>(c.get()); lc && !lc->isSelfController()) {
            SceneChanges::MarkLayout();
            return;
        }
}

void RectTransform::Reconcile() {
    if (!placed_) {
        EnsurePlaced();
    } else {
        const Vector2 ref = AnchorReference();
        if (ref != lastReference_) {
            const Vector3 lp = localPosition();
            // Shifts by the change in reference, which keeps the anchored position, including any
            // direct move. If a centred parent grows from 200 to 300 wide, a child anchored at its
            // right edge has its reference go from 100 to 150 and moves by 50.
            Transform::SetLocalPosition({lp.x + ref.x - lastReference_.x, lp.y + ref.y - lastReference_.y, lp.z});
            lastReference_ = ref;
        }
    }
    const Rect r = rect();
    // Children depend on this rectangle in local space, so a shift alone need not reach them and
    // the recursion ends here.
    if (r != lastRect_) RectChanged();
}

void RectTransform::RectChanged() {
    lastRect_ = rect();
    for (Transform* child : children())
        if (auto* rt = Of(child)) rt->Reconcile();
}

void RectTransform::ForceUpdateRectTransforms() {
    Reconcile();
}

}  // namespace engine
