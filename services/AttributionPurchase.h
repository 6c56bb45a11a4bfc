#pragma once
// What the attribution services are told of a completed store purchase.
#include <string>

struct AttributionPurchase {
    std::string productId;
    std::string localizedDescription;
    // The price in the store's currency, and the currency's ISO code.
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};
