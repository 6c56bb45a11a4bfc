/*
 * Sells one event pack and gives its contents once the store confirms the payment. Start picks the
 * store product and fills the labels, and Update keeps the countdown current. OnPressButtonBuy
 * hands the product to ShopPurchase, whose callbacks lead to OnPurchaseSuccess or
 * OnPurchaseFailed. The reports share purchaseReachedStep, which stays at PopupOpened until a
 * success moves it to Purchased.
 */
#include "screens/PopupPeriodEventPack.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/io/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupShopCoin.h"
#include "screens/ShopEvents.h"
#include "services/AppEventTempBox.h"
#include "ui/UIManager.h"

void PopupPeriodEventPack::Start() {
    if (periodEventType == PeriodEvent::Christmas)
        storeProductType = 10;
    else
        engine::Debug::LogError("Can't support item : " + engine::EnumName(periodEventType));
    AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::Null;
    purchaseReachedStep = AppEventManager::PurchaseReachedStep::PopupOpened;
    Popup::Start();
    UIManager* ui = UIManager::Instance();
    ui->SetCoinCurrencyMenuLayer(true);
    if (TextOldPrice) TextOldPrice->gameObject()->SetActive(false);
    // Without a store product there is no price to ask for, so the label is emptied.
    if (TextRatedPrice) TextRatedPrice->SetText(storeProductType < 0 ? "" : ShopPurchase::PriceText(storeProductType));
    // Index k ties a reward to its picture, its count and its label. The lists may differ in
    // length, so each is checked before use.
    for (std::size_t k = 0; k < rewardBoosterType.size(); ++k) {
        if (k < ImageRewardBoosterType.size() && ImageRewardBoosterType[k])
            ImageRewardBoosterType[k]->SetSprite(ui->GetServerRewardItemTypeSprite(rewardBoosterType[k]));
        if (k < TextRewardBoosterCount.size() && TextRewardBoosterCount[k] && k < rewardBoosterCount.size())
            TextRewardBoosterCount[k]->SetText("x" + std::to_string(rewardBoosterCount[k]));
    }
    if (TextRewardCoinCount) TextRewardCoinCount->SetText("x" + std::to_string(rewardCoinCount));
    if (TextDiscountRate) TextDiscountRate->SetText(fmt::format("{0}% off", discountRate));
    // Has to be set before RemainTimeText is called below, which counts down to it.
    endDateTime = PeriodEventData::GetPeriodEndDateTime(periodEventType);
    if (TextRemainTime) TextRemainTime->SetText(RemainTimeText());
}

std::string PopupPeriodEventPack::RemainTimeText() const {
    const double seconds = (endDateTime - engine::Clock::Now()).TotalSeconds();
    // The cast drops the fraction, so 59.9 seconds count as 59, and a time past the end, such as
    // -5, becomes 0.
    return QbUtils::GetTimeFormat(static_cast<int>(std::max(0.0, seconds)));
}

void PopupPeriodEventPack::Update() {
    if (!TextRemainTime) return;
    const std::string text = RemainTimeText();
    // The text is built on each update, but the label is set only when the text has changed.
    if (TextRemainTime->text() != text) TextRemainTime->SetText(text);
}

void PopupPeriodEventPack::OnPressButtonBuy() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    // An event without a product stops here, before the store is asked and before the click is
    // reported.
    if (storeProductType < 0) return;
    // The store answers through callbacks, so they hold a reference and test it before they call
    // into the popup.
    engine::Ref<PopupPeriodEventPack> self(this);
    ShopPurchase::Buy(
        storeProductType,
        [self](const ShopPurchase::Receipt& receipt) {
            if (self) self->OnPurchaseSuccess(receipt);
        },
        [self](bool cancelled) {
            if (self) self->OnPurchaseFailed(cancelled);
        });
    ShopEvents::ButtonClicked(kFunnelKind, 0, priceDollarForLog);
}

void PopupPeriodEventPack::OnPurchaseSuccess(const ShopPurchase::Receipt& /*receipt*/) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Must be read before the rewards are given: the report takes the gain as the difference. A
    // balance that goes from 200 to 1200 is reported as 200 before and 1000 gained.
    const int before = player->Coin;
    // Stops at the shorter list, so a type without a count gives nothing.
    for (std::size_t k = 0; k < rewardBoosterType.size() && k < rewardBoosterCount.size(); ++k)
        player->RewardServerItem(rewardBoosterType[k], rewardBoosterCount[k],
                                 AppEventManager::ItemEarnedBy::Package_Product, -1, false);
    if (rewardCoinCount > 0)
        player->RewardServerItem(ServerItemIndex::Coin, rewardCoinCount, AppEventManager::ItemEarnedBy::Package_Product,
                                 -1, false);
    PeriodEventData::SetBuyPeriodEventPack(periodEventType);
    // A calendar pack counts as a payment but never arms the double-coin shop.
    AppEventManager::m_TempBox.coinProductType = AppEventManager::CoinPurchasedProductType::PeriodEventChristmasPack;
    ShopEvents::Paid(kFunnelKind, before, player->Coin - before, 0, priceDollarForLog, 0);
    // Set before the funnel report and before OnEventClose, since both send this step.
    purchaseReachedStep = AppEventManager::PurchaseReachedStep::Purchased;
    SendAppEventPurchaseFunnel(before, purchaseReachedStep);
    PopupShopCoin::RecordPayment(PopupShopCoin::CoinShopType::CoinSaleEvent);
    OnEventClose();
}

void PopupPeriodEventPack::OnPurchaseFailed(bool cancelled) {
    // Only a cancelled purchase is reported here; after another failure the popup simply stays
    // open for a new try.
    if (cancelled) ShopEvents::Canceled(kFunnelKind, 0, priceDollarForLog, purchaseReachedStep);
}

void PopupPeriodEventPack::SendAppEventPurchaseFunnel(int beforeCoin, AppEventManager::PurchaseReachedStep step) {
    ShopEvents::Conversion(kFunnelKind, step, beforeCoin, 0, priceDollarForLog, PopupOpenDateTime);
}

void PopupPeriodEventPack::OnEventClose() {
    Popup::OnEventClose();
    ShopEvents::Closed(kFunnelKind, purchaseReachedStep, 0, priceDollarForLog, PopupOpenDateTime);
    PeriodEventData::OnEventClosePeriodEventPopup();
}
