#pragma once
// The horizontal line bomb: blasts its row cell by cell, outward both ways.
#include "pieces/Chip.h"

class ColorHBomb : public Chip {
public:
    void Awake() override;
};
