#pragma once
// A named node of the scene tree: a Transform, components in creation order, an active flag.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Scene;
class Transform;

class GameObject final : public Object {
public:
    // Creates an object under parent (or as a root of the scene being built, else of the
    // active scene). TTransform lets UI objects carry a RectTransform.
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Gives an inactive object without children, and its components, new identities, as if it
    // had been destroyed and made again: every Ref to them reads null (so the tweens, delayed
    // calls and destroys aimed at them are dropped), the object comes last in creation order, its
    // components update after every component made before and start again when next enabled.
    // What the components hold stays as it is (their owner resets it) and they do not wake again.
    // For an object kept for reuse; it does nothing on an active object or one with children.
    void Renew();
    // Puts an inactive object and its subtree last in creation order, with their components
    // updating after every component made before (among themselves in the order they had), as
    // if the subtree had just been made; identities and state stay (and a collider keeps its
    // place among colliders). For an object made ahead of need and never used, handed out as if
    // made at that moment.
    void MakeNewest();

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Hidden objects are not found by lookups.
    bool hidden() const { return hidden_; }
    void SetHidden(bool hidden) { hidden_ = hidden; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method registered under name on every component; false when none has it.
    bool SendMessage(const std::string& name);

    // Every component of the non-hidden objects, in object creation order.
    static void VisitAllComponents(bool includeInactive, const std::function<bool(Component*)>& visit);

    // The first active object with this name, or this path of names from a root ("A/B/C").
    static GameObject* Find(const std::string& nameOrPath);

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate);
    static GameObject* CreateWith(std::string name, std::unique_ptr<Transform> transform, Transform* parent);

    // Walks this object and its descendants depth first (skipping inactive ones unless asked);
    // the visitor returns false to stop.
    void VisitComponentsInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    void VisitComponentsInParents(const std::function<bool(Component*)>& visit) const;
    bool VisitSubtree(bool includeInactive, const std::function<bool(Component*)>& visit) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    std::size_t worldIndex_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool hidden_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
};

}  // namespace engine

namespace engine {

template <typename TTransform>
GameObject* GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    return CreateWith(std::move(name), std::make_unique<TTransform>(), parent);
}

namespace detail {
// What a cast of each dynamic type of component to one target type gives, remembered so that a
// search for a type (GetComponent and the like) takes a typeid and a short probe instead of a
// walk of the class hierarchy: either no cast, or the distance from the component to its target
// part, which is the same for every object of one dynamic type. Holds up to half its slots, then
// stops remembering and casts the others with dynamic_cast.
class CastResults {
public:
    struct Result {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool casts = false;
    };
    const Result* Find(const std::type_info* type) const {
        for (std::size_t i = Slot(type);; i = (i + 1) & (kSlots - 1)) {
            if (slots_[i].type == type) return &slots_[i];
            if (!slots_[i].type) return nullptr;
        }
    }
    void Add(const std::type_info* type, bool casts, std::ptrdiff_t offset) {
        if (used_ >= kSlots / 2) return;
        std::size_t i = Slot(type);
        while (slots_[i].type && slots_[i].type != type) i = (i + 1) & (kSlots - 1);
        if (!slots_[i].type) {
            slots_[i] = {type, offset, casts};
            ++used_;
        }
    }

private:
    static constexpr std::size_t kSlots = 256;
    static std::size_t Slot(const std::type_info* type) {
        return (reinterpret_cast<std::uintptr_t>(type) >> 4) & (kSlots - 1);
    }
    Result slots_[kSlots] = {};
    std::size_t used_ = 0;
};

// dynamic_cast<T*>(component), with each dynamic type's result remembered per target type.
template <typename T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    thread_local CastResults results;
    const std::type_info* type = &typeid(*component);
    auto* bytes = reinterpret_cast<char*>(component);
    if (const CastResults::Result* known = results.Find(type))
        return known->casts ? reinterpret_cast<T*>(bytes + known->offset) : nullptr;
    T* cast = dynamic_cast<T*>(component);
    results.Add(type, cast != nullptr, cast ? reinterpret_cast<char*>(cast) - bytes : 0);
    return cast;
}

// A component type overrides Update when &T::Update is no longer the base's member.
template <typename T>
constexpr bool OverridesUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <typename T>
constexpr bool OverridesLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
}  // namespace detail

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component), detail::OverridesUpdate<T>, detail::OverridesLateUpdate<T>);
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = detail::ComponentCast<T>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitComponentsInChildren(includeInactive, [&](Component* c) {
        found = detail::ComponentCast<T>(c);
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitComponentsInChildren(includeInactive, [&](Component* c) {
        if (auto* t = detail::ComponentCast<T>(c)) out.push_back(t);
        return true;
    });
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    T* found = nullptr;
    VisitComponentsInParents([&](Component* c) {
        found = detail::ComponentCast<T>(c);
        return found == nullptr;
    });
    return found;
}

// The first component of type T among the loaded scenes (hidden objects are never listed).
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    GameObject::VisitAllComponents(includeInactive, [&](Component* c) {
        found = detail::ComponentCast<T>(c);
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    GameObject::VisitAllComponents(includeInactive, [&](Component* c) {
        if (auto* t = detail::ComponentCast<T>(c)) out.push_back(t);
        return true;
    });
    return out;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine

// Most users of GameObject want its Transform too.
#include "engine/core/Transform.h"
