#pragma once
// The art of the in-game panel and the result popups: the booster and reward icons, the reward
// boxes (closed and open) and the star gauge (its trough and its fill, nine-sliced). 100 texels per
// unit, like the rest of the UI art.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class ResultArt {
public:
    // "icon_hammer", "icon_shuffle", "icon_candy_pack", "icon_life_infinite", "reward_box",
    // "reward_box_open", "gauge_back", "gauge_fill".
    static std::vector<std::shared_ptr<engine::Sprite>> All();
};

}  // namespace content
