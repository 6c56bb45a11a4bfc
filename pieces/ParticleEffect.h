#pragma once
// Puts a particle system on its drawing layer and, when asked, removes its object once the
// system has played.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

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
