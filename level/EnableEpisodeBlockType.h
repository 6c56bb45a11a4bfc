#pragma once
// The first episode in which each obstacle kind may be used: every kind is allowed everywhere.
#include "level/IBlockType.h"

class EnableEpisodeBlockType {
public:
    static bool IsEnable(IBlockType /*kind*/, int /*episode*/) { return true; }
};
