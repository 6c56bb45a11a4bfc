/*
 * Shows one offer and sells it for coins. SetItem stores the offer and paints the row, and
 * OnPressBuyItem works from that stored copy, so a press before SetItem does nothing. With enough
 * coins the spend is reported, coins and boosters change hands and are saved, and only then do the
 * throw effect and the closing of the store follow. With too few, the coin shop opens and the
 * player's data stays as it was.
 */
#include "screens/ItemsInGameStore.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "level/MapData.h"
#include "play/CPanelGameUI.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

// Shows the object at index and hides the others; an index outside the list, such as -1, hides
// them all. Null slots are skipped.
void ShowOnly(std::vector<engine::Ref<engine::GameObject>>& objects, int index) {
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == index);
}

SpawnStringEffectType ThrowEffectOf(BoosterType type) {
    switch (type) {
        case BoosterType::CandyPack:
            return SpawnStringEffectType::SuccessBuyCandyPack;
        case BoosterType::HBomb:
            return SpawnStringEffectType::SuccessBuyBoosterHBomb;
        case BoosterType::VBomb:
            return SpawnStringEffectType::SuccessBuyBoosterVBomb;
        // Kinds without a case of their own, the plain hammer among them, share this effect.
        default:
            return SpawnStringEffectType::SuccessBuyMagicHammer;
    }
}

}  // namespace

void ItemsInGameStore::SetItem(const PacketDataSpecItemData& offer, BoosterType type, int listIndex) {
    hasItem = true;
    itemData = offer;
    boosterType = type;
    buyingItemListIndex = listIndex;
    for (std::size_t i = 0; i < ObjsBoosterIcon.size(); ++i)
        if (ObjsBoosterIcon[i]) ObjsBoosterIcon[i]->SetActive(static_cast<int>(i) == static_cast<int>(type));
    // Marks count from 1 and the lists from 0: mark 2 shows entry 1, while mark 0 becomes -1 and
    // hides every entry.
    ShowOnly(ObjsMark, offer.mark - 1);
    ShowOnly(ObjsMarkBG, offer.mark - 1);
    if (TextDiscount) {
        // The label's parent is switched with it, so no empty badge stays behind. A rate of 30
        // reads "30%" with "off" on the next line.
        const bool sale = offer.sale_rate > 0;
        TextDiscount->gameObject()->SetActive(sale);
        if (engine::Transform* parent = TextDiscount->transform()->parent()) parent->gameObject()->SetActive(sale);
        if (sale) TextDiscount->SetText(fmt::format("{0}%\noff", offer.sale_rate));
    }
    if (TextCount) TextCount->SetText(std::to_string(offer.normal_cnt));
    if (TextCost) TextCost->SetText(std::to_string(offer.normal_price));
}

void ItemsInGameStore::OnPressBuyItem() {
    if (!hasItem) return;
    itemPrice = itemData.normal_price;
    itemCount = itemData.normal_cnt;
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (player->Coin < itemPrice) {
        // The shared box is filled before the shop opens, so the reason for the visit is already
        // there when it does.
        AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::InGameItem;
        AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
        PopupManager::Instance()->OpenPopupShopCoin();
        return;
    }
    const int level = MapData::main ? MapData::main->gid : -1;
    // Taken before DecreaseCoin, because the event reports both balances: 100 coins and a price of
    // 30 give 100 and 70.
    const int before = player->Coin;
    AppEventManager::Instance()->SendAppEventCoinConsumed(itemPrice, level, before, before - itemPrice,
                                                          AppEventManager::CoinCategory::InGameItem,
                                                          engine::EnumName(boosterType), itemCount);
    // Paid and credited at once; the throw to the booster's button only shows the items landing.
    player->DecreaseCoin(itemPrice);
    player->IncreaseBoosterData(boosterType, itemCount, AppEventManager::ItemEarnedBy::Purchased_with_Coins);
    player->SaveBoosterData();
    if (CPanelGameUI* panel = CPanelGameUI::Instance())
        panel->ThrowPurchasedBoosterItemEffect(ThrowEffectOf(boosterType), static_cast<int>(boosterType), itemCount,
                                               AppEventManager::ItemEarnedBy::Purchased_with_Coins, false);
    PopupManager* popups = PopupManager::Instance();
    // The store popup is closed only if it is the current one; otherwise just the coin display of
    // the current menu layer is hidden.
    if (popups->CurrentPopupType == PopupType::PopupInGameItemStore && popups->CurrentPopup)
        popups->CurrentPopup->OnEventClose();
    else
        UIManager::Instance()->HideCoinCurrentMenuLayer();
}
