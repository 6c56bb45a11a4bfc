/*
 * Implements the scene tree's node: its active flag, its component list, messages and searches.
 * Changes are made on the object first and then reported to the running engine's World, which
 * keeps the records that span objects. SendMessage and VisitAllComponents collect handles first
 * and resolve each one just before use, because the code they call may destroy components. The
 * subtree and parent walks go over the live lists instead, so their visitors must not add or
 * remove components or children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    // Room for the transform and the few components most objects have, so that adding them does
    // not grow the list step by step.
    components_.reserve(4);
}
GameObject::~GameObject() = default;

GameObject* GameObject::CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    return Engine::Get().world().CreateGameObject(std::move(name), std::move(transform), parent);
}

Scene* GameObject::scene() const {
    return scene_;
}

// Changes only the object's own flag; activeInHierarchy_ is not touched here. Setting the value it
// already has returns early, without marking the scene or telling the World.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SceneChanges::MarkStructure(transform_);
    if (Engine::IsRunning()) Engine::Get().world().OnActiveChanged(this);
}

void GameObject::Renew() {
    if (Engine::IsRunning()) Engine::Get().world().Renew(this);
}

void GameObject::MakeNewest() {
    if (Engine::IsRunning()) Engine::Get().world().MakeNewest(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate) {
    Component* raw = component.get();
    // The owner and the list entry are set before the World hears of the component, so whatever it
    // calls finds the component in place. The raw pointer stays good when the list grows, since
    // only the unique_ptr moves.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    SceneChanges::MarkStructure(transform_);
    Engine::Get().world().OnComponentAdded(raw, hasUpdate, hasLateUpdate);
}

bool GameObject::SendMessage(const std::string& name) {
    std::vector<ObjectHandle> handles;
    for (const auto& c : components_) handles.push_back(c->handle());
    bool handled = false;
    for (ObjectHandle h : handles)
        if (auto* c = static_cast<Component*>(Object::Resolve(h))) handled = c->ReceiveMessage(name) || handled;
    return handled;
}

void GameObject::VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    VisitSubtree(includeInactive, visit);
}

// Depth first in sibling order; false once the visitor stopped the walk.
bool GameObject::VisitSubtree(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    // An inactive object hides its whole subtree, but returning true lets the walk go on with its
    // siblings.
    if (!includeInactive && !activeInHierarchy_) return true;
    for (const auto& c : components_)
        if (!c->IsDestroying() && !visit(c.get())) return false;
    for (const Transform* child : transform_->children())
        if (!child->gameObject()->VisitSubtree(includeInactive, visit)) return false;
    return true;
}

// Starts with the object's own components and goes up to the root. Inactive ancestors are visited
// too.
void GameObject::VisitComponentsInParents(const std::function<bool(Component*)>& visit) const {
    for (const Transform* tr = transform_; tr; tr = tr->parent())
        for (const auto& c : tr->gameObject()->components_)
            if (!c->IsDestroying() && !visit(c.get())) return;
}

void GameObject::VisitAllComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
    if (!Engine::IsRunning()) return;
    // The active and hidden checks apply at collection time: a component whose object is switched
    // off by an earlier visit is still visited, while one that no longer resolves is skipped.
    std::vector<ObjectHandle> handles;
    Engine::Get().world().ForEachObject([&](GameObject* o) {
        if (o->hidden_ || o->IsDestroying() || (!includeInactive && !o->activeInHierarchy_)) return;
        for (const auto& c : o->components_)
            if (!c->IsDestroying()) handles.push_back(c->handle());
    });
    for (ObjectHandle h : handles)
        if (auto* c = static_cast<Component*>(Object::Resolve(h)); c && !visit(c)) return;
}

// A plain name matches an object at any depth. For "A/B/C", first is "A", which must be a root,
// and "B/C" is looked up from its transform; if that fails, a later root named "A" is tried.
GameObject* GameObject::Find(const std::string& nameOrPath) {
    if (!Engine::IsRunning() || nameOrPath.empty()) return nullptr;
    const auto slash = nameOrPath.find('/');
    const std::string first = nameOrPath.substr(0, slash);
    GameObject* found = nullptr;
    Engine::Get().world().ForEachObject([&](GameObject* o) {
        // ForEachObject has no early stop here, so once something is found the remaining calls
        // return at once, which keeps the first match.
        if (found || o->hidden_ || !o->activeInHierarchy_ || o->IsDestroying()) return;
        if (slash == std::string::npos) {
            if (o->name() == nameOrPath) found = o;
        } else if (o->transform_->parent() == nullptr && o->name() == first) {
            // The object at the end of the path must be active as well, not just the root.
            if (Transform* t = o->transform_->Find(nameOrPath.substr(slash + 1));
                t && t->gameObject()->activeInHierarchy_)
                found = t->gameObject();
        }
    });
    return found;
}

}  // namespace engine
