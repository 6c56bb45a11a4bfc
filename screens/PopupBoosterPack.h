#pragma once
// A one-time pack of one booster kind and coins, bought with real money; the Christmas packs
// carry coins only. Closing a booster kind's pack, bought or not, opens the item store of its
// kind.
#include "engine/core/Object.h"
#include "player/BoosterPackType.h"
#include "player/ServerItemIndex.h"
#include "screens/ShopPurchase.h"
#include "services/AppEventManager.h"
#include "ui/Popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PopupBoosterPack : public Popup {
public:
    using BoosterPackType = ::BoosterPackType;

    // Values of each pack's template.
    BoosterPackType boosterPackType = BoosterPackType::Hammer;
    float priceDollar = 0;
    int rewardBoosterCount = 0;
    int rewardCoinCount = 0;

    engine::Ref<engine::Image> ImageRewardBoosterType;
    engine::Ref<engine::Text> TextRewardBoosterCount, TextRewardCoinCount, textOldPrice, textRatedPrice;
    // The store product (an IAPManager product index); -1 for a kind that is not sold.
    int storeProductType = -1;
    ServerItemIndex rewardBoosterType = ServerItemIndex::None;
    bool purchased = false;
    AppEventManager::PurchaseTypeOfPopup purchasePopupType = AppEventManager::PurchaseTypeOfPopup::BoosterPackHammer;
    AppEventManager::CoinPurchasedProductType coinPurchaseProductType =
        AppEventManager::CoinPurchasedProductType::BoosterPackHammer;
    AppEventManager::PurchaseReachedStep purchaseReachedStep = AppEventManager::PurchaseReachedStep::PopupOpened;

    void Start() override;
    void OnPressButtonBuy();
    void OnEventClose() override;
    void OnPurchaseSuccess(const ShopPurchase::Receipt& receipt);
    void OnPurchaseFailed(bool cancelled);
    void SendAppEventPurchaseFunnel(int beforeCoin, AppEventManager::PurchaseReachedStep step);

    // The store product and the booster of a pack kind; false for a kind that is not sold.
    static bool KindOf(BoosterPackType type, int& product, ServerItemIndex& booster);

private:
    bool closed_ = false;
};
