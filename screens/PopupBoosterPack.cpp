/*
 * Sells one booster pack for real money and follows the sale from opening to closing with purchase
 * events. Start turns the pack kind into a store product, a booster and two event kinds, which the
 * later methods rely on, so it has to run before a purchase. A press on the buy button leads
 * through the store to either the success or the failure handler. Success grants the goods,
 * records the payment and closes the popup itself. The reached step is shared state: the closing
 * event reports whatever step was set last.
 */
#include "screens/PopupBoosterPack.h"

#include "engine/core/Debug.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "screens/PopupInGameItemStore.h"
#include "screens/PopupShopCoin.h"
#include "screens/ShopEvents.h"
#include "services/AppEventTempBox.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

// Looks the kind up in a fixed table. On false both output arguments keep their old values, so a
// caller's defaults (-1 and None) stay in force. The Christmas kinds return true with None as
// booster, so true alone does not mean that there is a booster to give.
bool PopupBoosterPack::KindOf(BoosterPackType type, int& product, ServerItemIndex& booster) {
    struct Kind {
        BoosterPackType pack;
        int product;
        ServerItemIndex booster;
    };
    static constexpr Kind kinds[] = {{BoosterPackType::CandyPack, 6, ServerItemIndex::BoosterCandyPack},
                                     {BoosterPackType::Hammer, 7, ServerItemIndex::BoosterHammer},
                                     {BoosterPackType::HBomb, 8, ServerItemIndex::BoosterHBomb},
                                     {BoosterPackType::VBomb, 9, ServerItemIndex::BoosterVBomb},
                                     {BoosterPackType::ChristmasPack_1, 21, ServerItemIndex::None},
                                     {BoosterPackType::ChristmasPack_2, 22, ServerItemIndex::None}};
    for (const Kind& kind : kinds)
        if (kind.pack == type) {
            product = kind.product;
            booster = kind.booster;
            return true;
        }
    return false;
}

// An unsupported kind is only logged: the popup still opens, but with an empty price and a buy
// button that does nothing, because the product stays -1.
void PopupBoosterPack::Start() {
    if (KindOf(boosterPackType, storeProductType, rewardBoosterType)) {
        // The funnel's and the coin product's kinds run in the order of the store's products.
        const int offset = storeProductType < 10 ? storeProductType - 6 : storeProductType - 21 + 6;
        // Products 6 to 9 give offsets 0 to 3, while 21 and 22 give 6 and 7. The Hammer pack,
        // product 7, thus has offset 1 and gets 12 and 14 here; the first Christmas pack, product
        // 21, has offset 6 and gets 17 and 19. Reordering either enum or the products breaks these
        // casts without a compile error.
        purchasePopupType = static_cast<AppEventManager::PurchaseTypeOfPopup>(11 + offset);
        coinPurchaseProductType = static_cast<AppEventManager::CoinPurchasedProductType>(13 + offset);
    } else {
        engine::Debug::LogError("Can't support item : " + engine::EnumName(boosterPackType));
    }
    AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::Null;
    purchaseReachedStep = AppEventManager::PurchaseReachedStep::PopupOpened;
    if (!DontDestroy) StartPopupTween();
    UIManager* ui = UIManager::Instance();
    ui->SetCoinCurrencyMenuLayer(true);
    if (textRatedPrice) textRatedPrice->SetText(storeProductType < 0 ? "" : ShopPurchase::PriceText(storeProductType));
    if (ImageRewardBoosterType) ImageRewardBoosterType->SetSprite(ui->GetServerRewardItemTypeSprite(rewardBoosterType));
    if (TextRewardBoosterCount) TextRewardBoosterCount->SetText("x" + std::to_string(rewardBoosterCount));
    if (TextRewardCoinCount) TextRewardCoinCount->SetText("x" + std::to_string(rewardCoinCount));
    AppEventManager::Instance()->SendAppEventPurchaseFunnelPopupShown(purchasePopupType);
}

void PopupBoosterPack::OnPressButtonBuy() {
    SoundSFX::Play(SFXIndex::ButtonClick);
    // Without a product there is nothing to ask the store for, and once a purchase has succeeded a
    // further press must not start a second one.
    if (storeProductType < 0 || purchased) return;
    ShopEvents::ButtonClicked(purchasePopupType, 0, priceDollar);
    engine::Ref<PopupBoosterPack> self(this);
    ShopPurchase::Buy(
        storeProductType,
        [self](const ShopPurchase::Receipt& receipt) {
            if (self) self->OnPurchaseSuccess(receipt);
        },
        [self](bool cancelled) {
            if (self) self->OnPurchaseFailed(cancelled);
        });
}

void PopupBoosterPack::OnPurchaseSuccess(const ShopPurchase::Receipt& /*receipt*/) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Read before the grants, so that the difference below is exactly the coins this pack added.
    const int before = player->Coin;
    // Granted, marked and stored before the popup goes.
    if (rewardBoosterCount > 0 && rewardBoosterType != ServerItemIndex::None)
        player->RewardServerItem(rewardBoosterType, rewardBoosterCount, AppEventManager::ItemEarnedBy::Package_Product,
                                 -1, false);
    if (rewardCoinCount > 0)
        player->RewardServerItem(ServerItemIndex::Coin, rewardCoinCount, AppEventManager::ItemEarnedBy::Package_Product,
                                 -1, false);
    player->SetBuyBoosterPack(boosterPackType);
    AppEventManager::m_TempBox.coinProductType = coinPurchaseProductType;
    ShopEvents::Paid(purchasePopupType, before, player->Coin - before, 0, priceDollar, 0);
    PopupShopCoin::RecordPayment(PopupShopCoin::CoinShopType::Regular);
    purchased = true;
    // Set before closing, because OnEventClose passes this step on with its closing event.
    purchaseReachedStep = AppEventManager::PurchaseReachedStep::Purchased;
    SendAppEventPurchaseFunnel(before, purchaseReachedStep);
    OnEventClose();
}

// Only a cancelled purchase is reported. In both cases the popup stays open and purchased stays
// false, so the button can be pressed again.
void PopupBoosterPack::OnPurchaseFailed(bool cancelled) {
    if (cancelled) ShopEvents::Canceled(purchasePopupType, 0, priceDollar, purchaseReachedStep);
}

void PopupBoosterPack::SendAppEventPurchaseFunnel(int beforeCoin, AppEventManager::PurchaseReachedStep step) {
    ShopEvents::Conversion(purchasePopupType, step, beforeCoin, 0, priceDollar, PopupOpenDateTime);
}

void PopupBoosterPack::OnEventClose() {
    // A second close, for example one after the purchase has already closed the popup, must not
    // send the closing event or open the item store again.
    if (closed_) return;
    closed_ = true;
    Popup::OnEventClose();
    ShopEvents::Closed(purchasePopupType, purchaseReachedStep, 0, priceDollar, PopupOpenDateTime);
    if (boosterPackType == BoosterPackType::ChristmasPack_1 || boosterPackType == BoosterPackType::ChristmasPack_2)
        return;
    // An unsupported kind has no booster either, and so no store page to go to.
    if (rewardBoosterType == ServerItemIndex::None) return;
    UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
    auto* store = dynamic_cast<PopupInGameItemStore*>(PopupManager::Instance()->Open(
        PopupType::PopupInGameItemStore, true, {}, {}, {}, false, false, false, false, true));
    // The cast gives null if no popup came back or one of another class did; the store then gets
    // no booster kind to show.
    if (store)
        store->SetPopup(ServerDataTable::GetBoosterTypeFromServerItemIndex(static_cast<int>(rewardBoosterType)), false);
}
