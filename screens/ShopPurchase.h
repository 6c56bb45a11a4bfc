#pragma once
// The shops' one way to the app store: a product's price text and availability, and a purchase
// with its outcome. The loading overlay shows while the store works; a failure other than the
// player's cancel opens the purchase-failed popup; neither outcome grants anything here, the
// shop's own handlers grant.
#include <functional>
#include <string>

class ShopPurchase {
public:
    // What a shop keeps of a completed purchase.
    struct Receipt {
        std::string productId;
        // The store's price text of the product ("$ 1.99"), and its amount.
        std::string localizedPrice;
        double localizedPriceValue = 0;
    };
    using Success = std::function<void(const Receipt&)>;
    // Gets whether the player cancelled.
    using Failure = std::function<void(bool cancelled)>;

    static bool IsStoreReady();
    // The store's price of a product made pretty, empty while the store is not ready.
    static std::string PriceText(int product);
    static bool IsAvailable(int product);
    // The product's price in US cents as the game's product table writes it ("299").
    static std::string PriceCents(int product);
    // Starts the purchase of a product; false when nothing was started (the store is not ready, a
    // purchase is under way). The handlers get its one outcome after the overlay hides.
    static bool Buy(int product, Success success, Failure failure);
    // The outcome of a failed purchase: the popup for a failure that is not a cancel.
    static void Failed(bool cancelled, const Failure& failure);
};
