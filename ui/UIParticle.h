#pragma once
// Draws the particle system of its object as an element of its canvas, in the canvas's order and
// inside its masks, instead of in the cameras' passes; the system runs on real (unscaled) time, so
// a paused game leaves the interface's effects moving. Hidden, neither it nor the system does
// anything per frame.
#include "engine/ui/Graphic.h"

namespace engine {
class ParticleSystem;
}

class UIParticle : public engine::Graphic {
public:
    void Awake() override;
    void Render(const engine::DrawContext& ctx, float groupAlpha, const engine::DrawState& base) override;

    engine::ParticleSystem* particleSystem() const { return system_; }

private:
    engine::ParticleSystem* system_ = nullptr;
};
