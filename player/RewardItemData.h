#pragma once
// One reward: an item code and how many. The reward popups come with the screens.
#include "player/ServerItemIndex.h"

class RewardItemData {
public:
    ServerItemIndex item_index = ServerItemIndex::None;
    int value = 0;
};
