#pragma once
// A bomb with a horizontal line bomb: the three rows round the effect's cell.
#include "pieces/SimpleLineBombMixEffect.h"

class SimpleHBombMixEffect : public SimpleLineBombMixEffect {
protected:
    bool Horizontal() const override { return true; }
    engine::GameObject* CrushEffect() const override;
};
