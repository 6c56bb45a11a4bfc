#pragma once
// The vertical line bomb: blasts its column cell by cell, outward both ways.
#include "pieces/Chip.h"

class ColorVBomb : public Chip {
public:
    void Awake() override;
};
