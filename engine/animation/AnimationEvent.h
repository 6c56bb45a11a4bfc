#pragma once
// A call at a time of a clip: the method registered under functionName on the components of
// the animated object (Component::RegisterMessage). While it runs, current() is the event,
// so a handler can read the parameters.
#include <string>

namespace engine {

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    // The event being delivered; null outside a delivery.
    static const AnimationEvent* current();
};

}  // namespace engine
