/*
 * Maps the store market setting to the short name used in requests; the form without arguments
 * passes GlobalSetting::storeMarket to the other, so one switch serves both.
 */
#include "player/NetCommonData.h"

std::string NetCommonData::GetStoreMarket() {
    return GetStoreMarket(GlobalSetting::storeMarket);
}

std::string NetCommonData::GetStoreMarket(StoreMarket storeMarket) {
    switch (storeMarket) {
        case StoreMarket::AppStore:
            return "ios";
        case StoreMarket::AmazonStore:
            return "amazon";
        case StoreMarket::OneStore:
            return "onestore";
        case StoreMarket::Canvas:
            return "f";
        default:
            return "android";
    }
}
