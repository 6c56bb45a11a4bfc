#pragma once
// Values shared by every game-server request.
#include <string>

#include "frame/GlobalSetting.h"

class NetCommonData {
public:
    // The store market's name as the server knows it: "android", "ios", "amazon", "onestore", "f";
    // any other market is "android".
    static std::string GetStoreMarket();
    static std::string GetStoreMarket(StoreMarket storeMarket);
    // Nothing reads it.
    static inline std::string CurrentGameToken;
};
