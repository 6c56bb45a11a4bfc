#pragma once
// The art of the boosters: the icons of the line bombs and the three pre-level boosters (the
// hammer, candy pack and shuffle icons are the result art's), the button plate, the count and buy
// badges, the selection highlight, the fail mark, and the guide's dimming and ring.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class BoosterArt {
public:
    // "icon_hbomb", "icon_vbomb", "icon_plus_move", "icon_line_pair", "icon_bomb_pair",
    // "booster_plate", "badge_count", "badge_buy", "booster_highlight", "booster_fail",
    // "guide_dim", "guide_ring".
    static std::vector<std::shared_ptr<engine::Sprite>> All();
};

}  // namespace content
