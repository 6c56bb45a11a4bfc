#pragma once
// The request of "load_game" for every level.
#include <string>

#include "player/ReqPacketBase.h"

class ReqPacketLoadGameData : public ReqPacketBase {
public:
    std::string ab_test = "a";

    std::string ToJsonText() const override;
};
