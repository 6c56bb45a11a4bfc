#pragma once
// The vertical line bomb: blasts its column.
#include "pieces/LineBomb.h"

class ColorVBomb : public LineBomb {
public:
    void Awake() override;

protected:
    bool Horizontal() const override { return false; }
    engine::GameObject* MakeEffect() const override;
    engine::GameObject* CrushEffect() const override;
};
