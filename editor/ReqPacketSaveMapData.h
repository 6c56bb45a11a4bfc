#pragma once
// The request of "save_map": one board record (mid 0: a new board, numbered by the server).
#include <string>

#include "level/GoalTarget.h"
#include "level/PacketGameMapData.h"
#include "player/ReqPacketBase.h"

class MapBoardData;

class ReqPacketSaveMapData : public ReqPacketBase, public PacketGameMapData {
public:
    ReqPacketSaveMapData() = default;
    // Every field from the board, as its board record is written.
    ReqPacketSaveMapData(int gid, int mid, GoalTarget goalTarget, const MapBoardData& boardData)
        : PacketGameMapData(gid, mid, goalTarget, boardData) {}

    std::string ab_test = "a";

    std::string ToJsonText() const override;
};
