#pragma once
// Base of every manager that is a component of a scene object: one instance per type,
// reached through Instance().
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

template <typename T>
class MonoSingleton : public engine::Component {
public:
    // The cached manager while it lives; else the first active one among the loaded scenes;
    // else a new one on a hidden object kept across scene changes (its scene-set references
    // are then empty). Null only when no engine runs.
    static T* Instance() {
        if (T* cached = _instance.get()) return cached;
        if (!engine::Engine::IsRunning()) return nullptr;
        if (T* found = engine::FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        engine::GameObject* holder = engine::GameObject::Create("");
        holder->SetHidden(true);
        engine::Object::DontDestroyOnLoad(holder);
        T* created = holder->AddComponent<T>();
        _instance = created;
        return created;
    }

    // True when a live instance is cached (without creating one).
    static bool HasInstance() { return static_cast<bool>(_instance); }

    // The creation step: a later manager of the same type replaces the reference.
    // Managers with a creation step of their own call this first.
    void Awake() override { _instance = static_cast<T*>(this); }

protected:
    static inline engine::Ref<T> _instance;
};
