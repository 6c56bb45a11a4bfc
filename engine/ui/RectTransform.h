#pragma once
// The transform of UI objects: a rectangle placed against its parent's rectangle.
//
// anchorMin and anchorMax mark (normalised) points of the parent's rectangle; pivot is the
// point of this rectangle that the transform's position sits on. anchoredPosition is the
// pivot's offset from the anchor reference point; sizeDelta is how much larger the rectangle
// is than the distance between the anchors. When the parent's rectangle changes, the
// anchored position and size delta stay and the rectangle follows (children at once).
// The transform's local position stays authoritative, so moving it directly (or by a tween)
// moves the rectangle.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { hasRect_ = true; }
    ~RectTransform() override;
    // The transform as a rectangle, or null when it is a plain transform (a dynamic cast, cheaper).
    static RectTransform* Of(Transform* t) { return t && t->hasRect() ? static_cast<RectTransform*>(t) : nullptr; }
    static const RectTransform* Of(const Transform* t) {
        return t && t->hasRect() ? static_cast<const RectTransform*>(t) : nullptr;
    }

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    // Both anchors at once.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // The lower-left corner relative to the lower-left anchor, and the upper-right one.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in local space (origin at the pivot).
    Rect rect() const;
    // bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    // Sets sizeDelta so that the rectangle gets this size along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rectangle (an empty one at the parent's origin when it is no RectTransform).
    Rect parentRect() const;
    // Re-applies the parent's rectangle (the layout pass calls it; changes propagate by themselves).
    void ForceUpdateRectTransforms();

protected:
    void OnParentChanged() override;
    // A rectangle placed by its parent's layout group goes back to its place in the next pass.
    void OnRectMoved() override;

private:
    Vector2 AnchorReference() const;
    // Follows a change of the parent's rectangle, then tells the children when this one changed.
    void Reconcile();
    void RectChanged();
    void EnsurePlaced() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 lastReference_;
    mutable Rect lastRect_;
    mutable bool placed_ = false;
};

}  // namespace engine
