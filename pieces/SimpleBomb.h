#pragma once
// The bomb: blasts every cell within two steps.
#include "pieces/Chip.h"

class SimpleBomb : public Chip {
public:
    void Awake() override;
};
