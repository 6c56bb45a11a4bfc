#pragma once
// Finds the receivers of an event and calls them: every enabled component of an active
// object that implements the handler interface.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class ExecuteEvents {
public:
    // The object itself or its nearest ancestor that can handle the event; null when none.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
            if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    template <typename Handler>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
        return false;
    }

    // Calls every handler on the object; true when there was one.
    template <typename Handler>
    static bool Execute(GameObject* target, const std::function<void(Handler*)>& call) {
        if (!target || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> receivers;
        for (const auto& c : target->components())
            if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) receivers.emplace_back(c.get());
        for (const Ref<Component>& r : receivers)
            if (Component* c = r.get(); c && c->isActiveAndEnabled()) call(dynamic_cast<Handler*>(c));
        return !receivers.empty();
    }

    // Sends to the nearest handler at or above root; returns the object that took it.
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, const std::function<void(Handler*)>& call) {
        GameObject* target = GetEventHandler<Handler>(root);
        if (target) Execute<Handler>(target, call);
        return target;
    }
};

}  // namespace engine
