#pragma once
// One reward: an item code of the game server and how many.
#include "player/ServerItemIndex.h"

class RewardItemData {
public:
    RewardItemData() = default;
    RewardItemData(ServerItemIndex _itemIndex, int _value) : item_index(_itemIndex), value(_value) {}

    ServerItemIndex item_index = ServerItemIndex::None;
    int value = 0;
};
