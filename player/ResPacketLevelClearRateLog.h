#pragma once
// The answer of "game_start" and "game_end"; read and dropped.
#include "player/ResPacketBase.h"

class ResPacketLevelClearRateLog : public ResPacketBase {};
