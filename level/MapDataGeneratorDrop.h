#pragma once
// The drop list of a generator cell: the first pieces it makes, in order.
#include <array>
#include <string>

#include "level/MapDataDropBlock.h"

class MapDataGeneratorDrop {
public:
    static constexpr int MaxDropList = 7;

    MapDataGeneratorDrop() = default;
    MapDataGeneratorDrop(int x, int y) : generatorParseX(x), generatorParseY(y) {}

    // Every entry is a plain piece of a random colour, so the list adds nothing to a plain generator.
    bool IsAllRandomValue() const;
    // "xy=" and the seven entries joined by ":" (a random entry as "0").
    std::string GetJsonFormat() const;

    std::array<MapDataDropBlock, MaxDropList> dropBlocks{};
    int generatorParseX = 0;
    int generatorParseY = 0;
};
