/*
 * Connects a component to the engine's shared services while keeping its own flags and message
 * table. Enabled and sleep changes are stored here first and then reported to the world, while
 * routines and delayed calls are handed to the routine scheduler with this component as their
 * owner. Most of these calls check that the engine is running, so without it they do nothing or
 * return an empty result.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() = default;

void Component::SleepUpdates() {
    if (updatesAsleep_) return;
    updatesAsleep_ = true;
    // A negative index means the component has no place in the Update order, so only the flag
    // changes.
    if (updateIndex_ >= 0) Engine::Get().world().RefreshRunnable(this);
}

void Component::WakeUpdates() {
    if (!updatesAsleep_) return;
    updatesAsleep_ = false;
    if (updateIndex_ >= 0) Engine::Get().world().RefreshRunnable(this);
}
Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneChanges::MarkStructure(transform());
    if (Engine::IsRunning() && gameObject_) Engine::Get().world().OnComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsDestroying();
}

// Only the object's active state is checked, so a disabled component on an active object can still
// start a routine. Each refusal returns an empty handle, but a stopped engine causes no warning.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (!Engine::IsRunning()) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("Routine couldn't be started because the game object '" +
                          (gameObject_ ? gameObject_->name() : std::string()) + "' is inactive!");
        return {};
    }
    return Engine::Get().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Engine::IsRunning()) Engine::Get().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Engine::IsRunning()) Engine::Get().routines().StopAllOwnedBy(this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return Engine::IsRunning() && Engine::Get().routines().IsRunning(handle);
}

void Component::Invoke(std::function<void()> call, float delay) {
    if (Engine::IsRunning()) Engine::Get().routines().AddDelayedCall(this, std::move(call), delay, 0);
}

void Component::Invoke(const std::string& methodName, float delay) {
    // The name is looked up when the delay ends, not now, so a handler registered in the meantime
    // is found and a missing one is reported only then.
    Invoke(
        [this, methodName] {
            if (!ReceiveMessage(methodName))
                Debug::LogWarning("Trying to Invoke method: " + name() + "." + methodName + " couldn't be called.");
        },
        delay);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float repeatRate) {
    // Invoke passes 0 for a call that runs once, so a rate of 0 or less becomes 0.0001 here to
    // keep the call repeating.
    if (Engine::IsRunning())
        Engine::Get().routines().AddDelayedCall(this, std::move(call), delay, repeatRate > 0 ? repeatRate : 0.0001);
}

void Component::CancelInvoke() {
    if (Engine::IsRunning()) Engine::Get().routines().CancelDelayedCalls(this);
}

bool Component::IsInvoking() const {
    return Engine::IsRunning() && Engine::Get().routines().HasDelayedCalls(this);
}

// A second registration under the same name replaces the first, and an empty handler makes
// ReceiveMessage return false.
void Component::RegisterMessage(const std::string& name, std::function<void()> handler) {
    messages_[name] = std::move(handler);
}

bool Component::ReceiveMessage(const std::string& name) {
    auto it = messages_.find(name);
    if (it == messages_.end() || !it->second) return false;
    auto handler = it->second;  // the handler may replace itself
    handler();
    return true;
}

}  // namespace engine
