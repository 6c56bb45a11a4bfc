#pragma once
// The answer of a table load: each table the request named, absent otherwise.
#include <optional>
#include <vector>

#include "level/PacketGameLevelData.h"
#include "level/PacketGameMapData.h"
#include "player/PacketDataOption.h"
#include "player/PacketDataSpecCoin.h"
#include "player/ResPacketBase.h"

class ResPacketLoadGameTable : public ResPacketBase {
public:
    std::optional<std::vector<PacketDataSpecCoin>> m_SPEC_COIN;
    std::optional<std::vector<PacketGameLevelData>> m_SPEC_GAME;
    std::optional<std::vector<PacketGameMapData>> m_SPEC_MAP;
    std::optional<std::vector<PacketDataOption>> m_SPEC_OPTION;
};
