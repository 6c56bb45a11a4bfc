#pragma once
// Clips the children to this object's rectangle (its screen-aligned bounds), for drawing and
// for pointer hits. Needs no graphic.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
