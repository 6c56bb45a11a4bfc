#pragma once
// The request of "save_game": one level record, with whether the level is new on the server.
#include <string>

#include "player/ReqPacketBase.h"

class MapData;

class ReqPacketSaveGameData : public ReqPacketBase {
public:
    ReqPacketSaveGameData() = default;
    // Every field from the level, as its level record is written.
    explicit ReqPacketSaveGameData(const MapData& mapData);

    std::string ab_test = "a";
    std::string collect_data;
    int game_mode = 0;
    int gid = 0;
    int map_count = 0;
    std::string map_mode;
    int move_count = 0;
    int res_level = 0;
    int res_star = 0;
    int star_point_1 = 0;
    int star_point_2 = 0;
    int star_point_3 = 0;
    // "IN" for a level never saved, "UP" otherwise; set by the editor before sending.
    std::string type;

    std::string ToJsonText() const override;
};
