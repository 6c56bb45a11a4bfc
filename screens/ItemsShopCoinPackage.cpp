/*
 * Shows one bundle and runs its purchase through the store. SetData keeps a copy of the bundle,
 * which the press and the later store answer both work from. A press only starts the purchase; the
 * goods are granted in OnPurchaseSuccess, which credits first and plays the effects last. Icons
 * and amounts are matched to the bundle's rewards by position.
 */
#include "screens/ItemsShopCoinPackage.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/QbUtils.h"
#include "player/PlayerDataManager.h"
#include "screens/ShopEvents.h"
#include "services/AppEventTempBox.h"
#include "ui/UIManager.h"

void ItemsShopCoinPackage::SetData(const ShopCoinPackageData& data, int product, PopupShopCoin::CoinShopType shopType,
                                   AppEventManager::PurchaseTypeOfPopup popupType) {
    purchaseTypeOfPopup = popupType;
    coinPackageData = data;
    productType = product;
    coinShopType = shopType;
    if (TextName) TextName->SetText(data.name);
    // The value is divided by 60 and the remainder dropped: 5400 reads "90m". At 0 the label keeps
    // its old text.
    if (TextInifityLifeTime && data.infinityLifeValue != 0)
        TextInifityLifeTime->SetText(fmt::format("{0}m", data.infinityLifeValue / 60));
    // Until the store is ready there is no price to ask for, so the price text and the button
    // around it stay as they were.
    if (TextPrice && ShopPurchase::IsStoreReady()) {
        TextPrice->SetText(ShopPurchase::PriceText(product));
        if (engine::Transform* parent = TextPrice->transform()->parent())
            if (auto* button = parent->gameObject()->GetComponent<engine::Button>())
                button->SetInteractable(ShopPurchase::IsAvailable(product));
    }
    if (TextRewardCoin) TextRewardCoin->SetText(QbUtils::GetCurrencyNumberString(data.coinValue));
    const UIManager* ui = UIManager::Instance();
    // Rewards beyond the icon or text slots are not drawn, but OnPurchaseSuccess still credits
    // them.
    for (std::size_t k = 0; k < data.listRewardItemDatas.size(); ++k) {
        const RewardItemData& item = data.listRewardItemDatas[k];
        if (k < ImageRewardItems.size() && ImageRewardItems[k])
            ImageRewardItems[k]->SetSprite(ui->GetServerRewardItemTypeSprite(item.item_index));
        if (k < TextRewardValue.size() && TextRewardValue[k])
            TextRewardValue[k]->SetText("x" + std::to_string(item.value));
    }
}

void ItemsShopCoinPackage::OnPressPurchaseButton() {
    // The product is -1 until SetData has run.
    if (productType < 0) return;
    // The store may answer after this row is gone, so the callback holds a Ref and tests it before
    // calling in.
    engine::Ref<ItemsShopCoinPackage> self(this);
    const bool started = ShopPurchase::Buy(
        productType,
        [self](const ShopPurchase::Receipt& receipt) {
            if (self) self->OnPurchaseSuccess(receipt);
        },
        [](bool) {});
    // The click is reported only when the store accepted the request.
    if (started) ShopEvents::ButtonClicked(purchaseTypeOfPopup, 0, coinPackageData.priceDollar);
}

void ItemsShopCoinPackage::OnPurchaseSuccess(const ShopPurchase::Receipt& /*receipt*/) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    const ShopCoinPackageData& data = coinPackageData;
    // Everything is credited and saved with the payment; the fly-ins only show it landing.
    AppEventManager::m_TempBox.coinProductType =
        static_cast<AppEventManager::CoinPurchasedProductType>(productType + 11);
    // Read before the credit, because the payment event takes the old balance and the added coins
    // as separate values.
    const int before = player->Coin;
    // Raised before IncreaseCoin, so the hold is already in force when the balance changes.
    UIManager::holdOnUpdateCoin = true;
    player->IncreaseCoin(data.coinValue);
    for (const RewardItemData& item : data.listRewardItemDatas)
        player->RewardServerItem(item.item_index, item.value, AppEventManager::ItemEarnedBy::Purchased_with_Coins, -1,
                                 false);
    if (data.infinityLifeValue > 0) player->IncInifityLifeTime(data.infinityLifeValue);
    ShopEvents::Paid(AppEventManager::PurchaseTypeOfPopup::Regual_Coin_Store, before, data.coinValue, 0,
                     data.priceDollar, 0);
    player->IncStepPackageIndex();
    PopupShopCoin::RecordPayment(coinShopType);
    UIManager* ui = UIManager::Instance();
    // The coins fly out of the reward text, or out of the row itself when that text is not set.
    engine::Transform* coinFrom = TextRewardCoin ? TextRewardCoin->transform() : transform();
    ui->ShowGetCoinEffect(coinFrom, CoinEffectOffset, {}, data.coinValue);
    if (data.infinityLifeValue > 0)
        ui->ShowGetInfinityLifeEffect(goInfinityLifeTime ? goInfinityLifeTime->transform() : transform(), {0, 0}, {});
    if (ButtonPurchase) ButtonPurchase->SetInteractable(false);
}

// Nothing is credited before OnPurchaseSuccess, so a failed or cancelled purchase has nothing to
// undo.
void ItemsShopCoinPackage::OnPurchaseFailed(bool /*cancelled*/) {}
