/*
 * Configures the shared line bomb as vertical, setting its type before the base start runs.
 */
#pragma once
// The vertical line bomb booster.
#include "play/BoosterLineBomb.h"

class BoosterVBomb : public BoosterLineBomb {
public:
    BoosterVBomb() : BoosterLineBomb(false) {}

    void ForceStart() override {
        boosterType = BoosterType::VBomb;
        Booster::ForceStart();
    }
};
