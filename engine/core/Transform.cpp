/*
 * Holds a node's local position, rotation and scale and derives its place in the world from the
 * chain of parents. Setters store a value and call MarkChanged, which raises the version, drops
 * the cached matrices down the tree and tells watchers; Local and World rebuild them when next
 * asked. One invariant carries the caching: a valid world matrix means every ancestor's is valid
 * too. Changes of parent or order also go to SceneChanges, and re-parenting to the World.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/World.h"

namespace engine {
namespace {
std::uint64_t g_transformVersion = 0;

// Degrees in [0, 360).
float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    const float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360.0f : r;
}
}  // namespace

// Applies o first, then this: with scale 2 and tx 10 here and tx 3 in o, the result has tx 2 * 3 +
// 10 = 16. Z is scaled and shifted apart from the 2D part.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    r.zScale = zScale * o.zScale;
    r.tz = zScale * o.tz + tz;
    return r;
}

Affine2D Affine2D::Inverse() const {
    Affine2D r;
    const float det = a * d - b * c;
    // A flattened matrix, such as one with a zero scale, can't be inverted; the zero matrix sends
    // every point to the origin instead of dividing by almost nothing.
    if (std::fabs(det) < 1e-12f) return Affine2D{0, 0, 0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.zScale = zScale != 0 ? 1.0f / zScale : 0.0f;
    r.tz = -tz * r.zScale;
    return r;
}

Transform::~Transform() = default;

void Transform::MarkChanged() {
    version_ = ++g_transformVersion;
    SceneChanges::MarkDrawing();
    localValid_ = false;
    InvalidateWorld();
}

// Every change reaches a watched transform here: a watch makes its world matrix valid, and a
// valid matrix is only made invalid through this walk.
void Transform::InvalidateWorld() {
    // By the invariant, nothing below an invalid transform is valid, so the walk can end here.
    if (!worldValid_) return;
    worldValid_ = false;
    if (!watchers_.empty()) {
        // Each registration serves one change. The list is emptied before the calls, since a
        // watcher may register again from its callback.
        const std::vector<Ref<Component>> watchers = std::move(watchers_);
        watchers_.clear();
        for (const Ref<Component>& w : watchers)
            if (Component* c = w.get()) c->OnWatchedTransformChanged();
    }
    for (Transform* child : children_) child->InvalidateWorld();
}

void Transform::NotifyOnChange(Component* watcher) {
    if (!watcher) return;
    World();
    for (const Ref<Component>& w : watchers_)
        if (w.get() == watcher) return;
    watchers_.emplace_back(watcher);
}

const Affine2D& Transform::Local() const {
    if (!localValid_) {
        local_ = LocalMatrix();
        localValid_ = true;
    }
    return local_;
}

// The product is formed from this transform up, each parent's local matrix on the left, so the
// cached value is exactly the one the chain gives.
const Affine2D& Transform::World() const {
    if (!worldValid_) {
        // Validates the ancestors first; if one stayed invalid, InvalidateWorld would stop there
        // and leave this matrix stale.
        if (parent_) parent_->World();
        Affine2D m = Local();
        for (const Transform* p = parent_; p; p = p->parent_) m = p->Local() * m;
        world_ = m;
        worldValid_ = true;
    }
    return world_;
}

std::uint64_t Transform::version() const {
    std::uint64_t v = version_;
    // Versions come from one global counter, so the largest along the chain grows whenever this
    // transform or an ancestor changes.
    for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

// Scale first, then rotation, then translation: at 90 degrees with scale (2, 1), a and d are about
// 0, b is 2 and c is -1.
Affine2D Transform::LocalMatrix() const {
    const float rad = localRotationZ_ * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Affine2D m;
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    m.zScale = localScale_.z;
    m.tz = localPosition_.z;
    return m;
}

void Transform::SetLocalPosition(Vector3 p) {
    // Setting the value it has changes nothing (an animation holding a pose writes it every frame).
    if (p == localPosition_) return;
    localPosition_ = p;
    if (hasRect_) OnRectMoved();
    MarkChanged();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->World().Apply(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->worldToLocalMatrix().Apply(p) : p);
}

void Transform::SetLocalScale(Vector3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetLocalRotationZ(float degrees) {
    // Wrapped before comparing, so 370 set on a transform at 10 degrees counts as no change.
    const float wrapped = Wrap360(degrees);
    if (wrapped == localRotationZ_) return;
    localRotationZ_ = wrapped;
    MarkChanged();
}

float Transform::rotationZ() const {
    float r = localRotationZ_;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotationZ_;
    return Wrap360(r);
}

void Transform::SetRotationZ(float degrees) {
    // With the parent at 90, asking for 30 gives -60, stored as 300; added up again, 390 wraps to
    // 30.
    SetLocalRotationZ(parent_ ? degrees - parent_->rotationZ() : degrees);
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    const float rad = rotationZ() * Mathf::Deg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts with the transform itself, so SetParent also refuses a transform as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots: their order in the scene.
        if (!gameObject() || !gameObject()->scene()) return 0;
        const auto& roots = gameObject()->scene()->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // The index counts after the removal: A of [A, B, C] moved to 2 goes into [B, C] at the end,
    // giving [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    SceneChanges::MarkStructure(this);
    MarkChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::RemoveChild(Transform* child) {
    // From both ends at once: a child leaving is most often one of the first or one of the last
    // to arrive (pooled objects handed out oldest first, objects just parked).
    std::size_t front = 0, back = children_.size();
    // The size stands for not found.
    std::size_t found = back;
    while (front < back) {
        if (children_[front] == child) {
            found = front;
            break;
        }
        if (children_[--back] == child) {
            found = back;
            break;
        }
        ++front;
    }
    if (found < children_.size()) {
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(found));
        if (child->hasRect_) --rectChildren_;
    }
    SceneChanges::MarkStructure(this);
    // The child's parent_ still points here, so this mark judges it by the tree it is leaving.
    SceneChanges::MarkStructure(child);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose is read before relinking; afterwards these would answer for the new parent.
    const Vector3 worldPos = position();
    const float worldRot = rotationZ();
    const Vector3 worldScale = lossyScale();
    Transform* oldParent = parent_;
    // Leaving the old parent is marked by RemoveChild, arriving at the new one below.
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        if (hasRect_) ++parent_->rectChildren_;
    }
    // Drops the matrix of the old chain at once: kept valid under a parent whose own matrix isn't,
    // it would break the invariant.
    InvalidateWorld();
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->worldToLocalMatrix().Apply(worldPos) : worldPos;
        SetLocalRotationZ(parent_ ? worldRot - parent_->rotationZ() : worldRot);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // World scale 6 under a parent of 2 gives 3; a zero parent axis gives 0 to avoid dividing
        // by zero.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
    }
    SceneChanges::MarkStructure(this);
    MarkChanged();
    if (Engine::IsRunning() && gameObject()) Engine::Get().world().OnParentChanged(gameObject(), oldParent);
    OnParentChanged();
}

void Transform::DetachChildren() {
    // Copied, since SetParent takes each child out of children_.
    auto children = children_;
    for (Transform* child : children) child->SetParent(nullptr);
}

// Walks the path through direct children only: "Panel/Title" finds Panel, then Title beneath it.
// The first match in sibling order is taken without going back, so a second Panel isn't tried if
// the first has no Title. Children being destroyed are skipped.
Transform* Transform::Find(const std::string& nameOrPath) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current && start <= nameOrPath.size()) {
        const std::size_t slash = nameOrPath.find('/', start);
        const std::string part =
            nameOrPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->gameObject() && child->gameObject()->name() == part && !child->gameObject()->IsDestroying()) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
