#pragma once
// One coin bundle row: its name, price, coins, boosters and unlimited-life time, and its buy
// button. The coin shop shows five; the game-over and the level-clear popups show one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "screens/PopupShopCoin.h"
#include "screens/ShopCoinPackageData.h"
#include "screens/ShopPurchase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ItemsShopCoinPackage : public engine::Component {
public:
    engine::Ref<engine::Text> TextName, TextPrice, TextRewardCoin, TextInifityLifeTime;
    engine::Ref<engine::GameObject> goInfinityLifeTime;
    std::vector<engine::Ref<engine::Image>> ImageRewardItems;
    std::vector<engine::Ref<engine::Text>> TextRewardValue;
    engine::Ref<engine::Button> ButtonPurchase;
    engine::Vector2 CoinEffectOffset{-82, 0};

    ShopCoinPackageData coinPackageData;
    // The store product (an IAPManager product index).
    int productType = -1;
    PopupShopCoin::CoinShopType coinShopType = PopupShopCoin::CoinShopType::Regular;
    AppEventManager::PurchaseTypeOfPopup purchaseTypeOfPopup = AppEventManager::PurchaseTypeOfPopup::Regual_Coin_Store;

    void SetData(const ShopCoinPackageData& data, int product, PopupShopCoin::CoinShopType shopType,
                 AppEventManager::PurchaseTypeOfPopup popupType);
    void OnPressPurchaseButton();
    // The store's outcome of this row's purchase.
    void OnPurchaseSuccess(const ShopPurchase::Receipt& receipt);
    void OnPurchaseFailed(bool cancelled);
};
