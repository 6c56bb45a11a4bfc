#pragma once
// The editor's moving-group menu. Its panel comes with the level editor; its directions are the
// board records' moving directions.
#include "level/MovingDirection.h"

namespace oxbrite::gt::maptool {

class MapToolMainMenuSlotSubMenuMoving {
public:
    using MovingDirection = ::MovingDirection;
};

}  // namespace oxbrite::gt::maptool
