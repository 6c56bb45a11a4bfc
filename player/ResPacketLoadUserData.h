#pragma once
// The answer of "canvas/load": the server's copy of the player's progress.
#include "player/FacebookUserData.h"
#include "player/ResPacketBase.h"

class ResPacketLoadUserData : public ResPacketBase {
public:
    FacebookUserData f_USER_DATA;
};
