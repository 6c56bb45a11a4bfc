#pragma once
// The way a moving group of cells moves, as the board records and the level editor number it.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(MovingDirection, int, None = -1, Right = 0, Up = 1, Left = 2, Down = 3)
