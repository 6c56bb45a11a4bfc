#pragma once
// One entry of a generator's drop list: a piece kind and a colour (0 = a random colour, 1-6 a colour).
#include "level/ChipType.h"

class MapDataDropBlock {
public:
    MapDataDropBlock() = default;
    MapDataDropBlock(ChipType kind, int colour) : chipType(kind), chipColor(colour) {}

    bool IsRandom() const { return chipType == ChipType::SimpleChip && chipColor == 0; }

    ChipType chipType = ChipType::SimpleChip;
    int chipColor = 0;
};
