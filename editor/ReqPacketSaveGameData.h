#pragma once
// The request of "save_game": one level record, with whether the level is new on the server.
#include <string>

#include "level/PacketGameLevelData.h"
#include "player/ReqPacketBase.h"

class MapData;

class ReqPacketSaveGameData : public ReqPacketBase, public PacketGameLevelData {
public:
    ReqPacketSaveGameData() = default;
    // Every field from the level, as its level record is written.
    explicit ReqPacketSaveGameData(const MapData& mapData) : PacketGameLevelData(mapData) {}

    // "IN" for a level never saved, "UP" otherwise; set by the editor before sending.
    std::string type;

    std::string ToJsonText() const override;
};
