#pragma once
// The editor's mode menu. Its panel comes with the level editor; the level data uses only the
// number of obstacle kinds a RescueVS opponent throws.

namespace oxbrite::gt::maptool {

class MapToolMainMenuMode {
public:
    static constexpr int MaxBossThrowBlockCount = 6;
};

}  // namespace oxbrite::gt::maptool
