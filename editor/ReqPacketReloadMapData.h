#pragma once
// The request of "load_map" for one level's boards.
#include <string>

#include "player/ReqPacketBase.h"

class ReqPacketReloadMapData : public ReqPacketBase {
public:
    explicit ReqPacketReloadMapData(int gid) : gid(gid) {}

    std::string ab_test = "a";
    int gid = 0;

    std::string ToJsonText() const override;
};
