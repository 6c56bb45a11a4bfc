#pragma once
// Replays the tween component of its object from its beginning every `delay` seconds.
#include "engine/core/Component.h"

class DoTweenLoopAnimation : public engine::Component {
public:
    float delay = 0;

    void Start() override;
};
