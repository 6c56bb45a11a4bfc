#pragma once
// The magic hammer booster. It comes with the in-play boosters; the slime parent and the pastry
// bag already ask whether a hammer is selected or working when they are hit.
class BoosterMagicHammer {
public:
    // True while a hammer is selected or working.
    static inline bool isMagicHammerUsing = false;
};
