#pragma once
// Puts a particle system on its drawing layer and, when asked, removes its object once the
// system has played.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
}

class ParticleEffect : public engine::Component {
public:
    bool killAfterLifetime = true;
    engine::Ref<engine::ParticleSystem> ps;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // Before the first frame.
    void Start() override;

private:
    engine::Routine Kill();
};
