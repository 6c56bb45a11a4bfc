#pragma once
// The horizontal line bomb: blasts its row.
#include "pieces/LineBomb.h"

class ColorHBomb : public LineBomb {
public:
    void Awake() override;

protected:
    bool Horizontal() const override { return true; }
    engine::GameObject* MakeEffect() const override;
    engine::GameObject* CrushEffect() const override;
};
