#pragma once
// The kinds of piece the board outline is made of: outer rounded corners, inner corners, straight
// edges, the two corner-touch pieces and the square corners of a digging board.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(BoardOutlineType, int, Null = -1, LT = 0, RoundLT, RT, RoundRT, LB, RoundLB, RB, RoundRB, HT, HB, VL, VR,
            LT_RB, RT_LB, LT_Edge, RT_Edge, LB_Edge, RB_Edge, Max)
