#pragma once
// A candy combined with a bomb, a line bomb or a rainbow bomb: it rolls as a small candy carrying
// the other piece's effect and, where it stops, releases that effect into the cell it ended on.
#include "pieces/SmallCandyMixEffect.h"

class SmallCandyAfterMixEffect : public SmallCandyMixEffect {
public:
    void OnSpawned(engine::SpawnPool* pool) override;
    // The effect released where the roll stops (a "Blocks" object), set up for this candy.
    virtual engine::GameObject* GetAfterChipEffect() { return nullptr; }
    // The base release of the roller, then the released effect run (and awaited) from the cell
    // the roll ended on, then the base end of the roll.
    virtual engine::Routine AfterEffect();
    void RemoveEffect() override;
    // The release step ends the roll itself.
    void EndRolling() override {}

protected:
    // Puts a "GameEffect" object on the roller as the carried effect.
    void CarryOnRoller(engine::GameObject* effect);
};
