#pragma once
// The request of "save_map": one board record (mid 0: a new board, numbered by the server).
#include <string>

#include "level/GoalTarget.h"
#include "player/ReqPacketBase.h"

class MapBoardData;

class ReqPacketSaveMapData : public ReqPacketBase {
public:
    ReqPacketSaveMapData() = default;
    // Every field from the board, as its board record is written.
    ReqPacketSaveMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& boardData);

    std::string ab_test = "a";
    std::string board_data;
    std::string drop;
    std::string drop_block_prob;
    int gid = 0;
    std::string map_param;
    int mid = 0;
    std::string moving;
    std::string road;
    std::string rotation;

    std::string ToJsonText() const override;
};
