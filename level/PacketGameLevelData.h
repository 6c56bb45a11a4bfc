#pragma once
// The level record of the level table: one level's goal, limits, star scores, collect goals and
// mode parameters; the text fields carry the level model's compact notation.
#include <string>

class MapData;

class PacketGameLevelData {
public:
    PacketGameLevelData() = default;
    // Every field from the level model, as the editor saves it (written beside the model's other
    // writers, in level/MapData.cpp).
    explicit PacketGameLevelData(const MapData& level);

    std::string ab_test = "a";
    int arrival_time = 0;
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
};
