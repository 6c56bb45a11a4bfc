#pragma once
// The art of the obstacles that act by themselves: the crow and the magical crow (both facing
// left; the board turns them), the slime parent (alive and dead) and its goo, the stun stars,
// the jam bottle of each colour at each fill, its jam drops, the pastry bag (whole and crushed)
// and its chocolate drop. 128 texels square, 2 texels per unit, like the pieces.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class ActingObstacleArt {
public:
    // Every sprite, named as docs/ARCHITECTURE.md lists them.
    static std::vector<std::shared_ptr<engine::Sprite>> All();
};

}  // namespace content
