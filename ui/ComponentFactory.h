/*
 * Templates over the scene tree that return plain pointers, with null for a null start or a failed
 * search. The get functions can create what is missing, as the eIfNotExist argument decides, while
 * the find functions only look. Name searches come in two kinds: those for a component pass over
 * an object that has the name but lacks the component, and those for a transform stop at the first
 * object with the name.
 */
#pragma once
// Finding and adding components on scene objects: get one (adding it when missing), find them by
// name among children, descendants, ancestors or the siblings of ancestors.
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Olmo::Lib::Pattern {

// What a get function does when the search finds nothing: add a new component or return null.
ENGINE_ENUM(eIfNotExist, int, ADD_NEW = 0, RETURN_NULL = 1)

class ComponentFactory {
public:
    // A null object gives null even with ADD_NEW, as there is nothing to add to.
    template <typename T>
    static T* GetComponent(engine::GameObject* object, eIfNotExist ifNotExist) {
        if (!object) return nullptr;
        if (T* found = object->GetComponent<T>()) return found;
        return ifNotExist == eIfNotExist::ADD_NEW ? object->AddComponent<T>() : nullptr;
    }

    template <typename T>
    static T* AddComponent(engine::GameObject* object) {
        return object ? object->AddComponent<T>() : nullptr;
    }

    // A component added here goes on a new child object, not on the parent itself.
    template <typename T>
    static T* GetChildComponent(engine::GameObject* parent, eIfNotExist ifNotExist) {
        if (!parent) return nullptr;
        if (T* found = parent->GetComponentInChildren<T>()) return found;
        return ifNotExist == eIfNotExist::ADD_NEW ? AddChildComponent<T>(parent) : nullptr;
    }

    // Leaves inactive objects out of the search.
    template <typename T>
    static std::vector<T*> GetChildComponents(engine::GameObject* parent, eIfNotExist ifNotExist) {
        return GetChildComponents<T>(parent, false, ifNotExist);
    }

    template <typename T>
    static std::vector<T*> GetChildComponents(engine::GameObject* parent, bool includeInactive,
                                              eIfNotExist ifNotExist) {
        if (!parent) return {};
        std::vector<T*> found = parent->GetComponentsInChildren<T>(includeInactive);
        // At most one component is added, and only when the search found none. Anything the search
        // left out counts as missing, so with includeInactive false an inactive match does not
        // prevent the addition.
        if (found.empty() && ifNotExist == eIfNotExist::ADD_NEW) found.push_back(AddChildComponent<T>(parent));
        return found;
    }

    // A new object named after the type, under the parent at its origin, carrying a new T.
    template <typename T>
    static T* AddChildComponent(engine::GameObject* parent) {
        engine::GameObject* child = engine::GameObject::Create(ShortTypeName<T>());
        if (parent) {
            // The local values are set after the parenting, so they hold whatever SetParent made
            // of them. Without a parent the object stays at the top of the scene.
            child->transform()->SetParent(parent->transform(), true);
            child->transform()->SetLocalPosition(engine::Vector3::zero());
            child->transform()->SetLocalRotationZ(0);
            child->transform()->SetLocalScale(engine::Vector3::one());
        }
        return child->AddComponent<T>();
    }

    // The search starts at the object itself and goes upwards, so the nearest T wins.
    template <typename T>
    static T* FindInAncestors(engine::GameObject* object) {
        if (!object) return nullptr;
        for (engine::Transform* t = object->transform(); t; t = t->parent())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }

    // Looks at direct children only. Several may share the name; the first that also carries a T
    // is returned.
    template <typename T>
    static T* FindInChildrenByName(engine::Transform* parent, const std::string& childName) {
        if (!parent) return nullptr;
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Transform* child = parent->GetChild(i);
            if (child->gameObject()->name() != childName) continue;
            if (T* found = child->gameObject()->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Depth first, in child order. A child with the right name but no T does not end the search:
    // its own descendants and then its siblings are still tried.
    template <typename T>
    static T* FindInDescendantsByName(engine::Transform* parent, const std::string& childName) {
        if (!parent) return nullptr;
        for (int i = 0; i < parent->childCount(); ++i) {
            engine::Transform* child = parent->GetChild(i);
            if (child->gameObject()->name() == childName)
                if (T* found = child->gameObject()->GetComponent<T>()) return found;
            if (T* deeper = FindInDescendantsByName<T>(child, childName)) return deeper;
        }
        return nullptr;
    }

    // The children of the given transform come first, then those of its parent, and so on up to
    // the root. Nearer matches win over farther ones. The root itself is never compared, being no
    // one's child.
    template <typename T>
    static T* FindInParentSiblingsByName(engine::Transform* parent, const std::string& childName) {
        for (engine::Transform* t = parent; t; t = t->parent())
            if (T* found = FindInChildrenByName<T>(t, childName)) return found;
        return nullptr;
    }

    // The T of the descendant at path; an existing descendant without one logs an error.
    template <typename T>
    static T* GetComponent(engine::Transform* transform, const std::string& path) {
        // A null transform or a path that leads nowhere returns null silently; the error is kept
        // for an object that exists without the component.
        if (!transform) return nullptr;
        engine::Transform* target = transform->Find(path);
        if (!target) return nullptr;
        if (T* found = target->gameObject()->GetComponent<T>()) return found;
        engine::Debug::LogError("Could not locate component<" + ShortTypeName<T>() + "> on \"" + path + "\"" +
                                transform->gameObject()->name());
        return nullptr;
    }

    static engine::Transform* FindDescendantByName(engine::Transform* parent, const std::string& childName);
    static engine::GameObject* FindDescendantGameObjectByName(engine::Transform* parent, const std::string& childName);
    // Called without a template argument, this overload gives the transform itself, whatever
    // components it carries.
    static engine::Transform* FindInDescendantsByName(engine::Transform* parent, const std::string& childName) {
        return FindDescendantByName(parent, childName);
    }

    // The type's own name, without its namespaces.
    static std::string TypeName(const std::type_info& type);
    // Names T as written in the call, not the derived type of some object; AddChildComponent uses
    // it to name new objects.
    template <typename T>
    static std::string ShortTypeName() {
        return TypeName(typeid(T));
    }
};

}  // namespace Olmo::Lib::Pattern
