#pragma once
// State that belongs to one engine instance (tests start and stop many engines in a process):
// created at first use on the running engine and dropped when that engine shuts down.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

template <typename T>
class EngineLocal {
public:
    // The value for the running engine, created on first use.
    T& Get() {
        if (!Current()) {
            value_ = std::make_unique<T>();
            owner_ = &Engine::Get();
            start_ = Time::state().startRealTime;
            // The shutdown of the owner drops the value; objects destroyed afterwards use Find().
            owner_->shuttingDown.Subscribe([this] { value_.reset(); });
        }
        return *value_;
    }
    // Null when the running engine has none (yet, or any more).
    T* Find() { return Current() ? value_.get() : nullptr; }

private:
    // An engine started later may sit at the same address; its start time tells them apart.
    bool Current() const {
        return value_ && Engine::IsRunning() && owner_ == &Engine::Get() && start_ == Time::state().startRealTime;
    }
    std::unique_ptr<T> value_;
    Engine* owner_ = nullptr;
    double start_ = 0;
};

}  // namespace engine
