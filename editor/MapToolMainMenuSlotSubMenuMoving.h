#pragma once
// The editor's moving-group menu. Its panel comes with the level editor; the level data uses
// only its direction values.
#include "engine/core/EnumNames.h"

namespace oxbrite::gt::maptool {

class MapToolMainMenuSlotSubMenuMoving {
public:
    ENGINE_NESTED_ENUM(MovingDirection, int, None = -1, Right = 0, Up = 1, Left = 2, Down = 3)
};

}  // namespace oxbrite::gt::maptool
