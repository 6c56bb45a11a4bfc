#pragma once
// One offer row of the in-game item store: the booster's icon, a mark, the discount badge, the
// count and the coin price, and its buy button.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/BoosterType.h"
#include "player/PacketDataSpecItemData.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class ItemsInGameStore : public engine::Component {
public:
    // One icon per booster kind 0-7.
    std::array<engine::Ref<engine::GameObject>, 8> ObjsBoosterIcon;
    // By mark 1, 2, ...
    std::vector<engine::Ref<engine::GameObject>> ObjsMark, ObjsMarkBG;
    engine::Ref<engine::Text> TextDiscount, TextCount, TextCost;
    engine::Ref<engine::Button> ButtonBuy;

    bool hasItem = false;
    PacketDataSpecItemData itemData;
    BoosterType boosterType = BoosterType::Hammer;
    int buyingItemListIndex = 0;
    int itemPrice = 0;
    int itemCount = 0;

    void SetItem(const PacketDataSpecItemData& offer, BoosterType type, int listIndex);
    void OnPressBuyItem();
};
