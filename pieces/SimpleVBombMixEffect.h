#pragma once
// A bomb with a vertical line bomb: the three columns round the effect's cell.
#include "pieces/SimpleLineBombMixEffect.h"

class SimpleVBombMixEffect : public SimpleLineBombMixEffect {
protected:
    bool Horizontal() const override { return false; }
    engine::GameObject* CrushEffect() const override;
};
