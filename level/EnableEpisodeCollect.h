#pragma once
// The first episode in which each goal kind may be used.
#include "level/CollectBlockType.h"

class EnableEpisodeCollect {
public:
    // False, with a warning, for a kind the table does not list.
    static bool IsEnable(CollectBlockType kind, int episode);
};
