#pragma once
// The editor's mode menu. Its panel comes with the level editor; it offers as many obstacle kinds
// for a RescueVS opponent to throw as a level holds.
#include "level/MapData.h"

namespace oxbrite::gt::maptool {

class MapToolMainMenuMode {
public:
    static constexpr int MaxBossThrowBlockCount = MapData::MaxBossThrowBlockCount;
};

}  // namespace oxbrite::gt::maptool
