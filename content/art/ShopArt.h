#pragma once
// The art of the shops and packs: a stack of coins, the light row card (nine-sliced), the sale
// ribbon (nine-sliced), the "x2" starburst, a gift box and the two offer marks. 100 texels per
// unit, like the rest of the UI art.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class ShopArt {
public:
    // "shop_coin_stack", "shop_row", "shop_ribbon", "shop_burst_x2", "shop_gift", "shop_mark_best",
    // "shop_mark_hot".
    static std::vector<std::shared_ptr<engine::Sprite>> All();
};

}  // namespace content
