#pragma once
// The side offsets of a sliding popup's backdrop follow the orientation: left 128 and right -128
// in landscape, left -100 and right 100 in portrait; the vertical offsets stay.
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

class PopupSideOffsets {
public:
    // Writes the offsets when they differ and keeps them in min and max.
    static void Apply(engine::RectTransform* backdrop, engine::Vector2& min, engine::Vector2& max);
};
