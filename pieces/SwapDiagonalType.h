#pragma once
// The diagonal swap marker of a piece.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(SwapDiagonalType, int, None = 0, Right = 1, Left = 2)
