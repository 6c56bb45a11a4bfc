#pragma once
// One row of a special-drop list: a drop entry with its weight.
#include "level/MapDataDropBlock.h"

class MapDataDropProbBlock : public MapDataDropBlock {
public:
    MapDataDropProbBlock() = default;
    MapDataDropProbBlock(ChipType kind, int colour, int probability)
        : MapDataDropBlock(kind, colour), prob(probability) {}

    int prob = 0;
};
