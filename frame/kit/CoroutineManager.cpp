/*
 * Keeps one routine host across scene loads and offers it as a raw pointer or as a service
 * wrapper. Instance and Awake record the host in the same static reference, so a host from scene
 * data and one made on demand count as the same single host. The wrapper looks its host up again
 * on each start and stop.
 */
#include "frame/kit/CoroutineManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Pellora {
namespace {

// The host as a service: calls reach the host while it lives and do nothing after.
class HostReference : public ICoroutineManager {
public:
    explicit HostReference(CoroutineManager* host) : host_(host) {}
    // The waits are built here without the host, so they still work once it is gone.
    engine::Seconds WaitForOneSecond() const override { return engine::Seconds{1.0f}; }
    engine::EndOfFrame WaitForEndOfFrame() const override { return {}; }
    engine::NextFrame WaitForFixedUpdate() const override { return {}; }
    engine::RoutineHandle Coroutine(engine::Routine routine) override {
        CoroutineManager* host = host_.get();
        // Without a host the routine is not started and the caller gets a default handle.
        return host ? host->Coroutine(std::move(routine)) : engine::RoutineHandle{};
    }
    void Stop(engine::RoutineHandle routine) override {
        if (CoroutineManager* host = host_.get()) host->Stop(routine);
    }

private:
    engine::Ref<CoroutineManager> host_;
};

}  // namespace

CoroutineManager* CoroutineManager::Instance() {
    if (CoroutineManager* host = instance_.get()) return host;
    if (!engine::Engine::IsRunning()) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create("CoroutineManager");
    engine::Object::DontDestroyOnLoad(holder);
    CoroutineManager* host = holder->AddComponent<CoroutineManager>();
    instance_ = host;
    return host;
}

std::shared_ptr<ICoroutineManager> CoroutineManager::Shared() {
    CoroutineManager* host = Instance();
    if (!host) return nullptr;
    return std::make_shared<HostReference>(host);
}

void CoroutineManager::Awake() {
    // The test against this lets a host that is already recorded pass; only a different live one
    // makes this a duplicate.
    if (CoroutineManager* host = instance_.get(); host && host != this) {
        engine::Debug::LogWarning("Duplicate Coroutine Manager. " + gameObject()->name());
        engine::Object::Destroy(gameObject());
        // Leaves before the assignment below, so the first host stays the recorded one.
        return;
    }
    instance_ = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

engine::RoutineHandle CoroutineManager::Coroutine(engine::Routine routine) {
    return StartRoutine(std::move(routine));
}

void CoroutineManager::Stop(engine::RoutineHandle routine) {
    StopRoutine(routine);
}

}  // namespace Pellora
