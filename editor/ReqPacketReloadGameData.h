#pragma once
// The request of "load_game" for one level.
#include <string>

#include "player/ReqPacketBase.h"

class ReqPacketReloadGameData : public ReqPacketBase {
public:
    explicit ReqPacketReloadGameData(int gid) : gid(gid) {}

    std::string ab_test = "a";
    int gid = 0;

    std::string ToJsonText() const override;
};
