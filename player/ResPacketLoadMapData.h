#pragma once
// The editor's answer with board records; the local board file may hold the same wrapped form.
#include <vector>

#include "level/PacketGameMapData.h"
#include "player/ResPacketBase.h"

class ResPacketLoadMapData : public ResPacketBase {
public:
    std::vector<PacketGameMapData> map;
};
