#pragma once
// The first episode in which each piece kind may be used.
#include "level/ChipType.h"

class EnableEpisodeChip {
public:
    // False, with a warning, for a kind the table does not list.
    static bool IsEnable(ChipType kind, int episode);
};
