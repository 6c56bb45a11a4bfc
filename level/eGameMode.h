#pragma once
// The play mode a goal kind belongs to.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(eGameMode, int, None = 0, BringDown = 1, Hidden = 2, Break = 3, Spread = 4, Collect = 5)
