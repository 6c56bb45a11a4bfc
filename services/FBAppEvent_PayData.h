#pragma once
// The capture record of a real-money payment (VX_PAY).
#include <string>

#include "services/AppEventUtil.h"
#include "services/FBAppEventData.h"

class FBAppEvent_PayData : public FBAppEventData {
public:
    int B4_ZIREVU = 0;
    std::string LIFE;
    // Where the way to the store began.
    AppEventUtil::ePayOrigin ORIGIN = AppEventUtil::ePayOrigin::DAILY_SPIN;
    // The store's product id.
    std::string PAYING_PRODUCT;
    // "NORMAL" or "SPECIAL".
    std::string SHOP_TYPE;
    // The localized price as the store gives it.
    std::string PRICE;

    void SetOrigin(AppEventUtil::ePayOrigin origin) { ORIGIN = origin; }
    // The coins and lives now, the shop's kind and the price.
    void SetData(const std::string& shopType, const std::string& price);
    void SetpayingProduct(const std::string& strProduct) { PAYING_PRODUCT = strProduct; }
};
