#pragma once
// The "game_start" and "game_end" requests: the level id.
#include "player/ReqPacketBase.h"

class ReqPacketLevelClearRateLog : public ReqPacketBase {
public:
    explicit ReqPacketLevelClearRateLog(int gid) : gid(gid) {}

    int gid = 0;

    std::string ToJsonText() const override;
};
