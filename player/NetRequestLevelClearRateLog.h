#pragma once
// The level start and clear records sent to the game server; their answers are read and dropped.
#include "player/NetRequestBase.h"

class NetRequestLevelClearRateLog : public NetRequestBase {
public:
    // "game_start" with the level id.
    static void RequestLevelStart(int gid);
    // "game_end" with the level id.
    static void RequestLevelClear(int gid);
};
