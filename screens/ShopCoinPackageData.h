#pragma once
// One coin bundle on sale: its name, coins, boosters, unlimited-life seconds and dollar price.
#include <string>
#include <utility>
#include <vector>

#include "player/RewardItemData.h"

class ShopCoinPackageData {
public:
    ShopCoinPackageData() = default;
    ShopCoinPackageData(std::string _name, int _coin, float _price, std::vector<RewardItemData> _items,
                        RewardItemData _infinityLife = {})
        : name(std::move(_name)),
          coinValue(_coin),
          listRewardItemDatas(std::move(_items)),
          priceDollar(_price),
          infinityLifeValue(_infinityLife.value) {}

    std::string name;
    int coinValue = 0;
    std::vector<RewardItemData> listRewardItemDatas;
    // For the analytics; the store's price is what the player pays.
    float priceDollar = 0;
    // Seconds of unlimited lives; 0 for none.
    int infinityLifeValue = 0;
};
