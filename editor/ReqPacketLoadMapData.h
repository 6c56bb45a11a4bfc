#pragma once
// The request of "load_map" for every board.
#include <string>

#include "player/ReqPacketBase.h"

class ReqPacketLoadMapData : public ReqPacketBase {
public:
    std::string ab_test = "a";

    std::string ToJsonText() const override;
};
