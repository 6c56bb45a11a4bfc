#pragma once
// The request that makes "save_map" delete every board of a level before new ones are saved.
#include <string>

#include "player/ReqPacketBase.h"

class ReqPacketClearAllMapData : public ReqPacketBase {
public:
    explicit ReqPacketClearAllMapData(int gid) : gid(gid) {}

    std::string ab_test = "a";
    int del = 1;
    int gid = 0;
    int mid = 999999;

    std::string ToJsonText() const override;
};
