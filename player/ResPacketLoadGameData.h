#pragma once
// The editor's answer with level records; the local level file may hold the same wrapped form.
#include <vector>

#include "level/PacketGameLevelData.h"
#include "player/ResPacketBase.h"

class ResPacketLoadGameData : public ResPacketBase {
public:
    std::vector<PacketGameLevelData> game;
};
