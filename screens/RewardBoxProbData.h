#pragma once
// One row of the bonus reward boxes' draw table: an item, how many, and its weight.
#include "player/ServerItemIndex.h"

class RewardBoxProbData {
public:
    RewardBoxProbData(ServerItemIndex itemIndex, int value, int prob)
        : item_index(itemIndex), value(value), prob(prob) {}

    ServerItemIndex item_index;
    int value;
    int prob;
};
