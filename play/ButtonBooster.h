#pragma once
// The in-game booster button template: it receives the booster component of its kind.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "play/Booster.h"

class ButtonBooster : public engine::Component {
public:
    engine::Ref<Booster> booster;

    // Adds the booster of that kind: the candy pack, shuffle and line bombs by name, any other
    // kind the hammer.
    void ForceStart(Booster::BoosterType type);
    // The press: stops the few-moves shake and begins a use.
    void UseBoosterInterface();
};
