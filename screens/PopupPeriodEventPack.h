#pragma once
// The pack of a calendar event (Christmas), bought with real money, with a countdown to the
// event's end.
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/DateTime.h"
#include "player/PeriodEventData.h"
#include "player/ServerItemIndex.h"
#include "screens/ShopPurchase.h"
#include "services/AppEventManager.h"
#include "ui/Popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PopupPeriodEventPack : public Popup {
public:
    // Values of the pack's template.
    PeriodEvent periodEventType = PeriodEvent::Christmas;
    float priceDollarForLog = 0;
    int discountRate = 0;
    std::vector<ServerItemIndex> rewardBoosterType;
    std::vector<int> rewardBoosterCount;
    int rewardCoinCount = 0;

    std::vector<engine::Ref<engine::Image>> ImageRewardBoosterType;
    std::vector<engine::Ref<engine::Text>> TextRewardBoosterCount;
    engine::Ref<engine::Text> TextRewardCoinCount, TextRemainTime, TextOldPrice, TextRatedPrice, TextDiscountRate;
    // The store product (an IAPManager product index); -1 for an event that is not sold.
    int storeProductType = -1;
    engine::DateTime endDateTime;

    void Start() override;
    void Update() override;
    void OnPressButtonBuy();
    void OnEventClose() override;
    void OnPurchaseSuccess(const ShopPurchase::Receipt& receipt);
    void OnPurchaseFailed(bool cancelled);
    void SendAppEventPurchaseFunnel(int beforeCoin, AppEventManager::PurchaseReachedStep step);
    AppEventManager::PurchaseReachedStep purchaseReachedStep = AppEventManager::PurchaseReachedStep::PopupOpened;
    static constexpr AppEventManager::PurchaseTypeOfPopup kFunnelKind =
        AppEventManager::PurchaseTypeOfPopup::PeriodEventChristmasPack;
    // The countdown's text: whole seconds to the event's end, at least 0.
    std::string RemainTimeText() const;
};
