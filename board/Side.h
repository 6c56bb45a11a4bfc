#pragma once
#include "engine/core/EnumNames.h"

// A neighbour direction on the board; Top is row +1 (row 0 is the bottom row), Right is column +1.
ENGINE_ENUM(Side, int, Null = 0, Top = 1, Bottom = 2, Right = 3, Left = 4, TopRight = 5, TopLeft = 6,
            BottomRight = 7, BottomLeft = 8)
