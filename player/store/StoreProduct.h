#pragma once
// What the purchasing service tells of one product, and the record of one purchase it delivers.
#include <string>

struct StoreProduct {
    std::string id;
    std::string localizedTitle;
    std::string localizedDescription;
    // The price in the store's currency, and the same as the store writes it ("$5.99").
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
    bool hasReceipt = false;
};

struct StorePurchase {
    StoreProduct product;
    std::string transactionId;
    // The store's proof of payment, checked before the goods are granted.
    std::string receipt;
};
