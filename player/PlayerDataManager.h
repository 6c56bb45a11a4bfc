#pragma once
// The player's state. Only what the popup framework reads so far is declared here.
#include "frame/MonoSingleton.h"

class PlayerDataManager : public MonoSingleton<PlayerDataManager> {
public:
    // The coin shop's double-coin offer is armed.
    bool EnabledDoubleShopCoin = false;
};
