#pragma once
// The kit's persistent routine host: one object named "CoroutineManager" kept across scene loads,
// made on first use. A second host made from scene data says so and destroys its own object.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/kit/ICoroutineManager.h"

namespace Pellora {

class CoroutineManager : public engine::Component, public ICoroutineManager {
public:
    // The host; made when none exists (null only when no engine runs).
    static CoroutineManager* Instance();
    // The host as a service the registry can hold: it does not own the host, and does nothing
    // once the host is gone.
    static std::shared_ptr<ICoroutineManager> Shared();

    void Awake() override;

    engine::Seconds WaitForOneSecond() const override { return waitForOneSecond_; }
    engine::EndOfFrame WaitForEndOfFrame() const override { return waitForEndOfFrame_; }
    engine::NextFrame WaitForFixedUpdate() const override { return waitForFixedUpdate_; }
    engine::RoutineHandle Coroutine(engine::Routine routine) override;
    void Stop(engine::RoutineHandle routine) override;

private:
    static inline engine::Ref<CoroutineManager> instance_;
    engine::Seconds waitForOneSecond_{1.0f};
    engine::EndOfFrame waitForEndOfFrame_{};
    engine::NextFrame waitForFixedUpdate_{};
};

}  // namespace Pellora
