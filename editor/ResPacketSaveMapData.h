#pragma once
// The answer of a level editor's save: the board number the server gave, as text.
#include <string>

#include "player/ResPacketBase.h"

class ResPacketSaveMapData : public ResPacketBase {
public:
    std::string mid;
};
