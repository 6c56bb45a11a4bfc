#pragma once
// The answer of the table-version check; the last one is kept as the local version file.
#include <optional>
#include <vector>

#include "player/PacketDataTableVersion.h"
#include "player/ResPacketBase.h"

class ResPacketCheckTableVersion : public ResPacketBase {
public:
    // Absent when the answer names no table.
    std::optional<std::vector<PacketDataTableVersion>> m_DATA_VERSION;
    bool is_age_on = false;
};
