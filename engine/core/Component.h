#pragma once
// The base of every behaviour attached to a GameObject.
//
// Lifecycle, each call made by the engine on the main thread:
//   Awake        once, when the component is created on an active object, or at the
//                object's first activation; inside a scene or template build, after the
//                whole build (so values set by the builder are visible).
//   OnEnable     after Awake, and every time the component becomes enabled on an active object.
//   Start        once, at the start of the first frame in which the component is enabled
//                and active, before its first Update.
//   Update       every frame while enabled and active, in component creation order.
//   LateUpdate   every frame after the tweens, in creation order.
//   OnDisable    when the component is disabled, its object deactivated, or before OnDestroy.
//   OnDestroy    once, at the end of the frame it was destroyed in (children before parents),
//                only for components that had their Awake.
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit: application life events.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class World;

// Identifies a started routine; zero is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    constexpr bool operator==(const RoutineHandle&) const = default;
};

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // A transform this component watches (Transform::NotifyOnChange) or one of its ancestors
    // changed.
    virtual void OnWatchedTransformChanged() {}

    // A component whose Update would change nothing can sleep: it keeps its place in the Update
    // order but is skipped until it wakes (WakeUpdates, or when it is enabled again).
    void SleepUpdates();
    void WakeUpdates();
    bool updatesAsleep() const { return updatesAsleep_; }

    // Starts a routine owned by this component: it runs at once up to its first wait, then
    // resumes after Update each frame; it stops at its next wait when the object is
    // deactivated or destroyed. Starting on an inactive object logs a warning and does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls after a delay in scaled time, while this component lives.
    void Invoke(std::function<void()> call, float delay);
    void Invoke(const std::string& methodName, float delay);
    void InvokeRepeating(std::function<void()> call, float delay, float repeatRate);
    void CancelInvoke();
    bool IsInvoking() const;

    // Methods reachable by name (clip events, invoke by name, SendMessage).
    void RegisterMessage(const std::string& name, std::function<void()> handler);
    bool ReceiveMessage(const std::string& name);

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

private:
    friend class World;
    friend class GameObject;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    // Lifecycle state kept by the world.
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool deferred_ = false;
    bool updatesAsleep_ = false;
    int updateIndex_ = -1;
    int lateUpdateIndex_ = -1;
    int routineCount_ = 0;
    std::map<std::string, std::function<void()>> messages_;
};

}  // namespace engine

// GameObject.h holds the template bodies above, which need the complete GameObject.
#include "engine/core/GameObject.h"
