#pragma once
// One collect goal of a level: a goal code ("N3", "O2.1", "RB"...) and how many to collect.
#include <string>
#include <string_view>

#include "level/CollectBlockType.h"

class MapDataCollectBlock {
public:
    MapDataCollectBlock() = default;
    MapDataCollectBlock(std::string code, int count) : blockType(std::move(code)), count(count) {}

    // Codes compare exactly; an unknown or empty code is Null.
    static CollectBlockType GetCollectBlockTypeFromString(std::string_view code);
    CollectBlockType GetCollectBlockType() const { return GetCollectBlockTypeFromString(blockType); }
    // The analytics label of a goal kind; kinds without a label of their own give their value's name.
    static std::string AnalyticsLabel(CollectBlockType type);

    // "code:count"; empty for a free slot or a count of 0.
    std::string GetJsonFormat() const;

    std::string blockType;
    int count = 0;
};
