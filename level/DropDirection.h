#pragma once
// The direction in which a piece leaves a cell when it falls; Down is every cell's default.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(DropDirection, int, Down = 0, Right = 1, Left = 2, Up = 3)
