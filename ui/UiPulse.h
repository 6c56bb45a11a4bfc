#pragma once
// The pulse the HUD gives a changed number or icon: up to a scale, then back to 1.
namespace engine {
class Transform;
}

class UiPulse {
public:
    // Scales to `scale` over `up` seconds, then back to 1 over `down` seconds; a pulse running on
    // the same transform is ended first, so repeated pulses never leave it enlarged.
    static void Pulse(engine::Transform* target, float scale, float up, float down);
};
