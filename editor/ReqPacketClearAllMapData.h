#pragma once
// The request that makes "save_map" delete every board of a level before new ones are saved. With
// map_count, the boards go only when that many new boards have followed, all in one write, so a
// save that stops half way leaves the level's boards as they were.
#include <string>

#include "player/ReqPacketBase.h"

class ReqPacketClearAllMapData : public ReqPacketBase {
public:
    explicit ReqPacketClearAllMapData(int gid, int mapCount = 0) : gid(gid), map_count(mapCount) {}

    std::string ab_test = "a";
    int del = 1;
    int gid = 0;
    int map_count = 0;
    int mid = 999999;

    std::string ToJsonText() const override;
};
