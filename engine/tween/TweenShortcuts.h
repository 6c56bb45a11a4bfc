#pragma once
// What the drawing and UI tween shortcuts share.
#include "engine/tween/Tweener.h"

namespace engine {

class TweenShortcuts {
public:
    // A tween that does nothing (and a warning), for a shortcut given no element: callers can
    // still chain on it.
    static TweenerPtr Nothing(const char* what, float duration);
};

}  // namespace engine
