#pragma once
// The coin shop: the coin rows of the game server's coin table and five bundles, bought with
// real money; after the first purchase a double-coin list that pays twice once; and, once a
// day, free coins for a rewarded advert.
#include <array>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "screens/ShopCoinPackageData.h"
#include "screens/ShopPurchase.h"
#include "services/AppEventManager.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Transform;
}  // namespace engine

class PopupShopCoin : public Popup {
public:
    ENGINE_NESTED_ENUM(CoinShopType, int, Regular = 0, PushOpened = 1, DoubleCoin = 2, StepDoubleCoin = 3,
                       CoinSaleEvent = 4, StepSalePackage = 5, GameOver = 6)
    ENGINE_NESTED_ENUM(SaleType, int, Normal = 0, BestValue = 1, MostPopular = 2)

    static constexpr int DAILY_FREE_COIN_COUNT = 2;
    static constexpr int PACKAGE_ITEM_LENGTH = 5;
    // The store has five coin products, one per shown coin row.
    static constexpr int COIN_PRODUCT_COUNT = 5;
    static constexpr const char* kLastDailyFreeCoin = "LastDailyFreeCoin";

    // The five bundles, in the order of their store products.
    static const std::array<ShopCoinPackageData, PACKAGE_ITEM_LENGTH>& shopCoinPackageData();
    static ShopCoinPackageData GetShopCoinPackageDataGameResult() { return shopCoinPackageData()[0]; }

    // Layout.
    std::vector<engine::Ref<engine::GameObject>> listItem, listDoubleItem;
    engine::Ref<engine::Image> ImageBackBlocking;
    engine::Ref<engine::GameObject> ObjDailyFreeCoin, ObjDailyFreeCoinDouble, IconDouble;
    engine::Ref<engine::ScrollRect> CurrentScrollRect;
    // [0] the regular list, [1] the double-coin list.
    std::array<engine::Ref<engine::GameObject>, 2> GoodsContents;

    // The coin-table ids of the shown rows, by position.
    std::vector<int> listCoinItemIndex;
    CoinShopType coinShopType = CoinShopType::Regular;
    AppEventManager::PurchaseTypeOfPopup purchaseTypeOfPopup = AppEventManager::PurchaseTypeOfPopup::Regual_Coin_Store;
    AppEventManager::PurchaseReachedStep purchaseReachedStep = AppEventManager::PurchaseReachedStep::PopupOpened;
    int buyingItemIndex = -1;
    int buyingItemListIndex = -1;

    void Start() override;
    void OnPressPurchaseButton(int orderIndex);
    void OnPressDailyFreeCoin();
    void OnEventClose() override;
    void SendAppEventPurchaseFunnel(int beforeCoin, AppEventManager::PurchaseReachedStep step);

    // The store's outcome of the coin row being bought.
    void OnCoinPurchaseSuccess(const ShopPurchase::Receipt& receipt);
    void OnCoinPurchaseFailed(bool cancelled);
    // The advert's outcome of the free coins.
    void OnDailyFreeCoinWatched(bool success);

    // Whether the free coins are offered now: the last ones were taken on an earlier local day.
    // A stored time that does not read, or one in the future, is taken as now and stored so, so
    // the offer waits for the next day.
    static bool IsDailyFreeCoinDue();
    // A purchase was paid in a shop of that mode: counted and stored at once. The first payment
    // ever, made in the regular shop (or a pack that sells as it does), arms the double-coin mode;
    // any payment in the double-coin shop clears it; other modes (the bundles of the game-over and
    // level-clear popups, the calendar sale packs) only count.
    static void RecordPayment(CoinShopType mode);

private:
    void FillCoinRows();
    void FillBundles();
    engine::GameObject* CurrentContent() const;
    engine::GameObject* CurrentFreeCoinOffer() const;
    void OpenDoubleShopCoinAfterPurchased();
};
