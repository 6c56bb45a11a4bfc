#pragma once
// Position, z rotation and scale of a GameObject, and its place in the scene tree.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty) carrying z separately.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float zScale = 1, tz = 0;
    Vector3 Apply(Vector3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, zScale * p.z + tz}; }
    Vector3 ApplyVector(Vector3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, zScale * v.z}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
};

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // A direct child by name, or a path of names ("Panel/Button/Label").
    Transform* Find(const std::string& nameOrPath) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    Vector3 lossyScale() const;
    // Degrees about z; x and y of the Euler angles are always 0 in this 2D world.
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees);
    Vector3 localEulerAngles() const { return {0, 0, localRotationZ_}; }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotationZ(euler.z); }
    float rotationZ() const;
    void SetRotationZ(float degrees);
    Vector3 eulerAngles() const { return {0, 0, rotationZ()}; }
    void SetEulerAngles(Vector3 euler) { SetRotationZ(euler.z); }

    void Translate(Vector3 delta) { SetPosition(position() + delta); }
    void Rotate(float degreesZ) { SetLocalRotationZ(localRotationZ_ + degreesZ); }

    // Cached; recomputed after this transform or an ancestor changed.
    Affine2D localToWorldMatrix() const { return World(); }
    Affine2D worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().Apply(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().Apply(world); }
    Vector3 TransformVector(Vector3 local) const { return localToWorldMatrix().ApplyVector(local); }
    Vector3 InverseTransformVector(Vector3 world) const { return worldToLocalMatrix().ApplyVector(world); }
    Vector3 TransformDirection(Vector3 local) const;

    // Bumped whenever this transform or an ancestor changes; lets renderers cache.
    std::uint64_t version() const;
    // Calls the component's OnWatchedTransformChanged once, at the next change of this transform
    // or an ancestor (its position, rotation, scale or parent).
    void NotifyOnChange(Component* watcher);

    // True for the transforms of UI objects (RectTransform), so that they are told apart without
    // a dynamic cast in the layout pass.
    bool hasRect() const { return hasRect_; }
    // True when a direct child is a UI object.
    bool hasRectChild() const { return rectChildren_ > 0; }

protected:
    bool hasRect_ = false;
    // Called after this transform got a new parent (RectTransform re-anchors).
    virtual void OnParentChanged() {}
    // Called after the local position of a transform with a rectangle changed.
    virtual void OnRectMoved() {}
    Affine2D LocalMatrix() const;

private:
    friend class World;
    friend class GameObject;
    // The direct children that are UI objects, counted as children come and go.
    int rectChildren_ = 0;
    void MarkChanged();
    void RemoveChild(Transform* child);
    // The cached local and world matrices. A valid world matrix implies valid ones on every
    // ancestor, so an invalidation stops at a transform already invalid.
    const Affine2D& Local() const;
    const Affine2D& World() const;
    void InvalidateWorld();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Vector3 localScale_{1, 1, 1};
    float localRotationZ_ = 0;
    std::uint64_t version_ = 0;
    mutable Affine2D local_;
    mutable Affine2D world_;
    std::vector<Ref<Component>> watchers_;
    mutable bool localValid_ = false;
    mutable bool worldValid_ = false;
};

}  // namespace engine
