#pragma once
// The starter pack: 20 coins, a Hammer and a CandyPack for real money, once.
#include <array>
#include <functional>

#include "engine/core/Object.h"
#include "player/ServerItemIndex.h"
#include "screens/ShopPurchase.h"
#include "services/AppEventManager.h"
#include "ui/Popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PopupStarterPack : public Popup {
public:
    static constexpr int kStoreProduct = 5;
    static constexpr int kOldPriceProduct = 0;

    int packageIndex = 1;
    engine::Ref<engine::Text> textOldPrice, textRatedPrice;
    std::array<engine::Ref<engine::Text>, 3> textRewardCount;
    std::function<void()> ActionCloseEvent;
    engine::Ref<engine::Image> ImageBackBlocking;
    const std::array<ServerItemIndex, 3> rewardType{ServerItemIndex::Coin, ServerItemIndex::BoosterHammer,
                                                    ServerItemIndex::BoosterCandyPack};
    const std::array<int, 3> rewardCount{20, 1, 1};

    void Start() override;
    void OnPressButtonBuy();
    void OnEventClose() override;
    void OnPurchaseSuccess(const ShopPurchase::Receipt& receipt);
    void OnPurchaseFailed(bool cancelled);
    void SendAppEventPurchaseFunnel(int beforeCoin, AppEventManager::PurchaseReachedStep step);
    AppEventManager::PurchaseReachedStep purchaseReachedStep = AppEventManager::PurchaseReachedStep::PopupOpened;
    static constexpr AppEventManager::PurchaseTypeOfPopup kFunnelKind =
        AppEventManager::PurchaseTypeOfPopup::Starter_Pack_Popup;
    // The product's dollar price for the analytics: the store table's cents read as a decimal.
    static float GetPriceDollar();
};
