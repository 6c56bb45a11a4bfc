#pragma once
// The in-app store: the one gateway between the game and the app store's purchasing service.
// It declares the game's 24 products at start, answers the shops' price and availability
// questions, starts a purchase for a shop and hands the outcome back to the shop's handlers.
// It grants nothing itself; after a completed purchase it adds the price to the player's
// payment total and restarts the interstitial advert clock.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/MonoSingleton.h"
#include "player/store/IPurchasingService.h"

class IAPManager : public MonoSingleton<IAPManager>, public IStoreListener {
public:
    ENGINE_NESTED_ENUM(StoreProductType, int, Coin1 = 0, Coin2 = 1, Coin3 = 2, Coin4 = 3, Coin5 = 4, StarterPack = 5,
                       BoosterPackBomb = 6, BoosterPackHammer = 7, BoosterPackHBomb = 8, BoosterPackVBomb = 9,
                       PeriodEventChristmasPack = 10, CoinPackage_1 = 11, CoinPackage_2 = 12, CoinPackage_3 = 13,
                       CoinPackage_4 = 14, CoinPackage_5 = 15, StepPackage_1 = 16, StepPackage_2 = 17,
                       StepPackage_3 = 18, StepPackage_4 = 19, StepPackage_5 = 20, BoosterChristmasPack1 = 21,
                       BoosterChristmasPack2 = 22, EpisodePack = 23)
    static constexpr int PRODUCT_COUNT = 24;

    using PurchaseSuccess = std::function<void(const StorePurchase&)>;
    using PurchaseFail = std::function<void(PurchaseFailureReason)>;
    using ServiceFactory = std::function<std::unique_ptr<IPurchasingService>()>;

    // The store product id and the price in US cents of each product index.
    static const std::array<std::string, PRODUCT_COUNT> productIds;
    static const std::array<std::string, PRODUCT_COUNT> priceDollar;
    // The product index of a store product id, or -1.
    static int IndexOfProduct(const std::string& productId);

    // Which purchasing service a store made from now on talks to; empty: the desktop's, which
    // has no store.
    static void SetServiceFactory(ServiceFactory factory);

    bool Initializing = false;
    bool IsStoreInitialized = false;
    bool IsStoreInitFailed = false;
    // The product index of the last purchase asked for; 0 once the store listed a product.
    int m_SelectedItemIndex = -1;
    // The handlers of the purchase under way; cleared by its result.
    PurchaseSuccess actionPurchaseSuccess;
    PurchaseFail actionPurchaseFail;

    // Runs before the first frame: makes the purchasing service and, when it is a phone's
    // store, declares the products and starts its initialisation.
    void Start() override;

    // Restarts the store's initialisation (the wait for the store before the coin shop opens).
    void Initialize();
    // The purchasing service's initialisation with the configuration made at the store's start.
    void InitializePurchasing();
    // The store's price text of a product; empty when the store is not up or lacks it.
    std::string GetProductPrice(int storeIdIndex) const;
    bool AvailableToPurchaseProduct(int storeIdIndex) const;
    // "$1.99" becomes "$ 1.99": a blank after a leading sign directly followed by a digit.
    static std::string GetPrettyLocalizedPriceString(const std::string& localizedPriceString);
    // Starts the purchase of a product for a shop; false when nothing was started (store not up,
    // index out of range, a purchase already under way). The handlers get its one result.
    bool BuyProduct(int storeIdIndex, PurchaseSuccess success, PurchaseFail fail);
    bool BuyProduct(const std::string& productId, PurchaseSuccess success, PurchaseFail fail);
    std::string FindProductId(int storeIdIndex) const;
    void RestorePurchases();
    bool IsPurchaseUnderWay() const { return !underWay_.empty(); }

    // Purchases the store delivered while no shop was buying (an earlier run's, or one approved
    // later). They stay unconsumed until a shop grants them here: grant gets each one, and then
    // each is counted and completed.
    std::size_t PendingPurchaseCount() const { return pending_.size(); }
    void DeliverPendingPurchases(const PurchaseSuccess& grant);

    IPurchasingService* PurchasingService() const { return service_.get(); }

    // The purchasing service's answers.
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
    void OnInitialized() override;
    void OnDeferred(const StoreProduct& product) override;
    void OnTransactionsRestored(bool success);

private:
    static bool IsProductIndex(int storeIdIndex, const char* what);
    const StoreProduct* ProductOf(int storeIdIndex) const;
    void EnsureService();
    bool StartPurchase(int index, PurchaseSuccess success, PurchaseFail fail);
    // Adds the product's table price to the payment total and restarts the advert clock.
    void CountPayment(const StorePurchase& purchase);
    void ClearPurchase();

    std::unique_ptr<IPurchasingService> service_;
    // The product id of the purchase under way, empty when none is.
    std::string underWay_;
    std::vector<StorePurchase> pending_;
};
