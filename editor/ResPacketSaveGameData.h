#pragma once
// The answer of a level editor's save: the board number the server gave, as text.
#include <string>

#include "player/ResPacketBase.h"

class ResPacketSaveGameData : public ResPacketBase {
public:
    std::string mid;
};
