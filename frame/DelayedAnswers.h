#pragma once
// The answers of a service of our own that come a moment later: delayed calls of a host
// component, so they end with it, and never after the service that made them has gone.
#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace engine {
class Component;
}

class DelayedAnswers {
public:
    void SetHost(engine::Component* host) { host_ = host; }
    // Calls answer after delay seconds as a delayed call of the host; at once without a host or
    // a delay.
    void Later(std::function<void()> answer, float delay);

private:
    engine::Ref<engine::Component> host_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
