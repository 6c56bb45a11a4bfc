#pragma once
// The special-drop list of a generator cell: one weighted row per special-drop code, in the fixed
// order of the special-drop table.
#include <array>
#include <string>

#include "level/MapDataDropProbBlock.h"

class MapDataGeneratorSpecialDrop {
public:
    static constexpr int MaxDropProbList = 27;

    MapDataGeneratorSpecialDrop() = default;
    MapDataGeneratorSpecialDrop(int x, int y) : generatorParseX(x), generatorParseY(y) {}

    // "GS|xy=" and each row with a weight above 0 as "code-weight", joined by ":";
    // empty text when no row has a weight.
    std::string GetJsonFormat() const;

    std::array<MapDataDropProbBlock, MaxDropProbList> dropBlocks{};
    int generatorParseX = 0;
    int generatorParseY = 0;
    int totalProb = 0;
};
