#pragma once
// Puts every particle system under its object on one drawing layer.
#include <string>

#include "engine/core/Component.h"

class ParticleEffectIncChildren : public engine::Component {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    // Before the first frame.
    void Start() override;
};
