/*
 * The price labels and the purchase use the store product numbers fixed in the header. A
 * successful purchase grants the rewards, reports them, records the payment and closes the popup,
 * while a cancelled one is only reported. The close then runs ActionCloseEvent, so whoever opened
 * the popup can continue from there.
 */
#include "screens/PopupStarterPack.h"

#include <charconv>
#include <string>

#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupShopCoin.h"
#include "screens/ShopEvents.h"
#include "services/AppEventTempBox.h"
#include "ui/UIManager.h"

float PopupStarterPack::GetPriceDollar() {
    const std::string cents = ShopPurchase::PriceCents(kStoreProduct);
    double value = 0;
    const auto [end, error] = std::from_chars(cents.data(), cents.data() + cents.size(), value);
    // The whole text has to be a number: 999 gives 9.99, while an empty text or one with trailing
    // characters gives 0.
    if (error != std::errc() || end != cents.data() + cents.size()) return 0;
    return static_cast<float>(value / 100.0);
}

void PopupStarterPack::Start() {
    if (ImageBackBlocking) {
        ImageBackBlocking->SetColor(engine::Color(0, 0, 0, 0));
        engine::UiTweens::DOFade(ImageBackBlocking.get(), 0.5f, 0.5f);
    }
    AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::Null;
    purchaseReachedStep = AppEventManager::PurchaseReachedStep::PopupOpened;
    Popup::Start();
    UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
    // The old price is that of product 0, the one the coin shop sells in its first row.
    if (textOldPrice) textOldPrice->SetText(ShopPurchase::PriceText(kOldPriceProduct));
    if (textRatedPrice) textRatedPrice->SetText(ShopPurchase::PriceText(kStoreProduct));
    for (std::size_t i = 0; i < textRewardCount.size(); ++i)
        if (textRewardCount[i]) textRewardCount[i]->SetText("x" + std::to_string(rewardCount[i]));
}

void PopupStarterPack::OnPressButtonBuy() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    engine::Ref<PopupStarterPack> self(this);
    ShopPurchase::Buy(
        kStoreProduct,
        [self](const ShopPurchase::Receipt& receipt) {
            if (self) self->OnPurchaseSuccess(receipt);
        },
        [self](bool cancelled) {
            if (self) self->OnPurchaseFailed(cancelled);
        });
    ShopEvents::ButtonClicked(kFunnelKind, 0, GetPriceDollar());
}

void PopupStarterPack::OnPurchaseSuccess(const ShopPurchase::Receipt& /*receipt*/) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    const int before = player->Coin;
    // The rewards are granted before the payment is reported, so that the balance minus before
    // gives the coins gained.
    for (std::size_t i = 0; i < rewardType.size(); ++i)
        player->RewardServerItem(rewardType[i], rewardCount[i], AppEventManager::ItemEarnedBy::Package_Product, -1,
                                 false);
    AppEventManager::m_TempBox.coinProductType = AppEventManager::CoinPurchasedProductType::Starter_Pack_1;
    ShopEvents::Paid(kFunnelKind, before, player->Coin - before, 0, GetPriceDollar(), 0);
    // Set before OnEventClose runs below, so the closing event reports a purchase and not just an
    // opened popup.
    purchaseReachedStep = AppEventManager::PurchaseReachedStep::Purchased;
    SendAppEventPurchaseFunnel(before, purchaseReachedStep);
    // Counts as a payment in the regular shop, so if it is the player's first it arms the
    // double-coin shop.
    PopupShopCoin::RecordPayment(PopupShopCoin::CoinShopType::Regular);
    OnEventClose();
}

void PopupStarterPack::OnPurchaseFailed(bool cancelled) {
    if (cancelled) ShopEvents::Canceled(kFunnelKind, 0, GetPriceDollar(), purchaseReachedStep);
}

void PopupStarterPack::SendAppEventPurchaseFunnel(int beforeCoin, AppEventManager::PurchaseReachedStep step) {
    ShopEvents::Conversion(kFunnelKind, step, beforeCoin, 0, GetPriceDollar(), PopupOpenDateTime);
}

void PopupStarterPack::OnEventClose() {
    Popup::OnEventClose();
    ShopEvents::Closed(kFunnelKind, purchaseReachedStep, 0, GetPriceDollar(), PopupOpenDateTime);
    UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
    if (ActionCloseEvent) {
        // The action is moved out and the member cleared before the call, so a second close cannot
        // run it again and an action set during the call is kept. The local copy also stays valid
        // if the action destroys this popup.
        auto action = std::move(ActionCloseEvent);
        ActionCloseEvent = nullptr;
        action();
    }
}
