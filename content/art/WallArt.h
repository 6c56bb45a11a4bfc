#pragma once
// The art of walls and tunnels, and the jelly splash: the bar of a wall segment (standing on a
// cell's right edge; a horizontal segment is the same bar turned), the tube over a tunnel cell
// with its two open sides, and the splash of jelly paint.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class WallArt {
public:
    // "wall_bar", "tunnel_1" to "tunnel_6", "tunnel_open", "jelly_splash".
    static std::vector<std::shared_ptr<engine::Sprite>> All();

    // A chocolate bar 12 units wide and 72 tall, centred on the edge it stands on.
    static std::shared_ptr<engine::Sprite> WallBar();
    // "tunnel_<kind>": a glass tube over the 68-unit cell, closed by pipe walls on the two walled
    // sides and open, with a bright rim and an arrow through, on the other two; kind 0 is
    // "tunnel_open", open on all four sides.
    static std::shared_ptr<engine::Sprite> TunnelTube(int kind);
    // A round splash of jelly with drops round it, 68 units across.
    static std::shared_ptr<engine::Sprite> JellySplash();
};

}  // namespace content
