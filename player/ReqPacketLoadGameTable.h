#pragma once
// The "game_data" request: the version check (patch 1) or the load of the named tables (patch 0).
#include <string>

#include "player/ReqPacketBase.h"

class ReqPacketLoadGameTable : public ReqPacketBase {
public:
    ReqPacketLoadGameTable(int patch, std::string data_info) : data_info(std::move(data_info)), patch(patch) {}

    // The table names to load, joined by ","; empty for the version check.
    std::string data_info;
    int patch = 0;

    std::string ToJsonText() const override;
};
