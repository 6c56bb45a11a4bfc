#pragma once
// The board record of the board table: one board of a level, every text field in the board
// model's compact notation.
#include <string>

#include "level/GoalTarget.h"

class MapBoardData;

class PacketGameMapData {
public:
    PacketGameMapData() = default;
    // Every field from the board model, as the editor saves it (written beside the board's other
    // writers, in level/MapBoardDataWriter.cpp).
    PacketGameMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& board);

    PacketGameMapData Clone() const { return *this; }

    std::string board_data;
    std::string drop;
    std::string drop_block_prob;
    int gid = 0;
    std::string map_param;
    int mid = 0;
    std::string moving;
    std::string road;
    std::string rotation;
};
