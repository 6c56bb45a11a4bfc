/*
 * Configures the shared line bomb as horizontal, setting its type before the base start runs.
 */
#pragma once
// The horizontal line bomb booster.
#include "play/BoosterLineBomb.h"

class BoosterHBomb : public BoosterLineBomb {
public:
    BoosterHBomb() : BoosterLineBomb(true) {}

    void ForceStart() override {
        boosterType = BoosterType::HBomb;
        Booster::ForceStart();
    }
};
