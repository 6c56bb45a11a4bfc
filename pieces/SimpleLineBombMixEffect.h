#pragma once
// What a bomb with a line bomb shares: a band three lines wide along the line bomb's direction is
// swept outward from the effect's cell, one step of cells every 0.05 s. The horizontal twin clears
// three rows, the vertical one three columns.
#include "pieces/BombMixEffect.h"

namespace engine {
class GameObject;
}

class SimpleLineBombMixEffect : public BombMixEffect {
public:
    void StartMixEffect() override;

protected:
    // Along rows (else along columns).
    virtual bool Horizontal() const = 0;
    virtual engine::GameObject* CrushEffect() const = 0;

private:
    engine::Routine MixRoutine();
};
