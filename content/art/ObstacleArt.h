#pragma once
// A generic obstacle tile for the obstacles that have no art of their own yet: a stone
// block whose colour follows the kind, with the kind number on it and one pip per level.
// Same size as a piece (128 texels, 2 per unit).
#include <memory>

#include "engine/render/Sprite.h"

namespace content {

class ObstacleArt {
public:
    static constexpr int kMaxLevel = 5;
    // Levels outside 1..5 are clamped.
    static std::shared_ptr<engine::Sprite> Tile(int kind, int level);
};

}  // namespace content
