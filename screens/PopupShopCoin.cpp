/*
 * Start picks the regular or the double list from the player's EnabledDoubleShopCoin flag, and
 * that mode then decides which rows are filled, how many coins a purchase credits and what a
 * payment does to the flag. FillCoinRows stores the table ids by position, and the position is
 * also the product number given to the store, so a button index leads to both. The store answers
 * through callbacks that read buyingItemIndex and buyingItemListIndex. A success credits and
 * reports before the coin animation starts, and a first regular payment then reopens the shop in
 * double mode. OnEventClose releases the shared coin hold and settles the coin bar.
 */
#include "screens/PopupShopCoin.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Clock.h"
#include "engine/io/DateTime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/LocalizingStringManager.h"
#include "frame/SceneControlManager.h"
#include "player/AdNetworkManager.h"
#include "player/PeriodEventData.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "screens/ItemsShopCoinPackage.h"
#include "screens/PopupRewardItems.h"
#include "screens/ShopEvents.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventTempBox.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {

using engine::PlayerPrefs;

std::vector<RewardItemData> Boosters(int candyPack, int vBomb, int hBomb, int hammer) {
    return {{ServerItemIndex::BoosterCandyPack, candyPack},
            {ServerItemIndex::BoosterVBomb, vBomb},
            {ServerItemIndex::BoosterHBomb, hBomb},
            {ServerItemIndex::BoosterHammer, hammer}};
}

// The amount of this reward is a time, not a count: 600 gives ten minutes.
RewardItemData Unlimited(int seconds) {
    return {ServerItemIndex::InfinityLife, seconds};
}

// Looks the path up below the row and gives null when the path or a text under it is absent, so
// callers test the result and a layout without that label is left as it is.
engine::Text* TextAt(engine::GameObject* row, const char* path) {
    engine::Transform* t = row->transform()->Find(path);
    return t ? t->gameObject()->GetComponentInChildren<engine::Text>() : nullptr;
}

// HasInstance is asked before Instance, so without a string manager the built-in name is used, as
// it is for an empty translation.
std::string Localized(const std::string& key, const std::string& fallback) {
    if (!LocalizingStringManager::HasInstance()) return fallback;
    std::string text = LocalizingStringManager::Instance()->GetLangValue(key);
    return text.empty() ? fallback : text;
}

// The decimal text of a dollar price: "0.99", "1.5", "20".
std::string DollarText(float price) {
    // A float formatted with {} gives the shortest text that reads back as the same float, so
    // 9.99f shows as 9.99. Widened to double first, it would show 9.989999771118164.
    return fmt::format("{}", price);
}

// A coin row the shop can sell: its coins and its price read as amounts a purchase can carry.
bool IsSellable(const PacketDataSpecCoin& row) {
    // NaN fails the comparison with 0, but infinity passes it, so isfinite is needed as well. Zero
    // coins and a zero price are accepted.
    if (row.coin >= 0 && row.price >= 0 && std::isfinite(row.price)) return true;
    engine::Debug::LogWarning(
        fmt::format("coin shop row skipped : lid {0} coin {1} price {2}", row.lid, row.coin, DollarText(row.price)));
    return false;
}

// The coin table's dollar price of a row, 0 for a row it lacks.
float RowPrice(int lid) {
    const PacketDataSpecCoin* row = ServerDataTable::Instance()->FindCoin(lid);
    return row ? row->price : 0;
}

}  // namespace

// Built once, on the first call, and shared by reference. The position in the array matters:
// FillBundles derives the layout name, the text key and the product number from it, so reordering
// the entries would sell one bundle under another's number.
const std::array<ShopCoinPackageData, PopupShopCoin::PACKAGE_ITEM_LENGTH>& PopupShopCoin::shopCoinPackageData() {
    static const std::array<ShopCoinPackageData, PACKAGE_ITEM_LENGTH> bundles = {
        ShopCoinPackageData("Candy Bundle", 20, 9.99f, Boosters(1, 1, 1, 1), Unlimited(600)),
        ShopCoinPackageData("Blast Bundle", 100, 19.99f, Boosters(1, 1, 1, 2), Unlimited(600)),
        ShopCoinPackageData("Sweet Bundle", 300, 49.99f, Boosters(2, 2, 2, 3), Unlimited(1200)),
        ShopCoinPackageData("VIP Bundle", 500, 79.99f, Boosters(2, 3, 3, 3), Unlimited(1800)),
        ShopCoinPackageData("VVIP Bundle", 1000, 99.99f, Boosters(3, 4, 4, 4), Unlimited(2400))};
    return bundles;
}

void PopupShopCoin::Start() {
    if (ImageBackBlocking) {
        // Starts fully clear, so the fade to half black over half a second begins from nothing
        // whatever colour the layout has.
        ImageBackBlocking->SetColor(engine::Color(0, 0, 0, 0));
        engine::UiTweens::DOFade(ImageBackBlocking.get(), 0.5f, 0.5f);
    }
    Popup::Start();
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Set before the steps below, because the list, the offer, the labels and the analytics kind
    // are all derived from it.
    coinShopType = player->EnabledDoubleShopCoin ? CoinShopType::DoubleCoin : CoinShopType::Regular;
    const bool doubled = coinShopType == CoinShopType::DoubleCoin;
    purchaseTypeOfPopup = doubled ? AppEventManager::PurchaseTypeOfPopup::Double_Coin_Store
                                  : AppEventManager::PurchaseTypeOfPopup::Regual_Coin_Store;
    purchaseReachedStep = AppEventManager::PurchaseReachedStep::PopupOpened;
    if (GoodsContents[0]) GoodsContents[0]->SetActive(!doubled);
    if (GoodsContents[1]) GoodsContents[1]->SetActive(doubled);
    if (IconDouble) IconDouble->SetActive(doubled);
    // The two lists are separate objects, so the scroll view has to be pointed at the active one
    // or it would move the hidden list.
    if (CurrentScrollRect && CurrentContent())
        CurrentScrollRect->SetContent(CurrentContent()->GetComponent<engine::RectTransform>());
    FillCoinRows();
    FillBundles();
    AppEventManager::Instance()->SendAppEventPurchaseFunnelPopupShown(purchaseTypeOfPopup);
    UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
    // Both offers are switched off first, then the one of the current mode is shown if it is due;
    // the other stays hidden.
    if (ObjDailyFreeCoin) ObjDailyFreeCoin->SetActive(false);
    if (ObjDailyFreeCoinDouble) ObjDailyFreeCoinDouble->SetActive(false);
    if (engine::GameObject* offer = CurrentFreeCoinOffer()) offer->SetActive(IsDailyFreeCoinDue());
}

// Start sets coinShopType to Regular or DoubleCoin, and for those two this list and the offer from
// CurrentFreeCoinOffer belong together.
engine::GameObject* PopupShopCoin::CurrentContent() const {
    return GoodsContents[coinShopType == CoinShopType::DoubleCoin ? 1 : 0].get();
}

engine::GameObject* PopupShopCoin::CurrentFreeCoinOffer() const {
    return (coinShopType == CoinShopType::Regular ? ObjDailyFreeCoin : ObjDailyFreeCoinDouble).get();
}

void PopupShopCoin::FillCoinRows() {
    listCoinItemIndex.clear();
    const bool doubled = coinShopType == CoinShopType::DoubleCoin;
    const auto& rows = doubled ? listDoubleItem : listItem;
    // Bounded by the layout as well as by the store's products: with three row objects three rows
    // are sold, with eight still five. This also keeps the index into rows below in range.
    const std::size_t shown = std::min<std::size_t>(rows.size(), COIN_PRODUCT_COUNT);
    for (const auto& [lid, coin] : ServerDataTable::Instance()->m_dicTableCoin) {
        // A skipped row takes no position. If the first table row is hidden and the next two are
        // sellable, those two become positions 0 and 1, and so products 0 and 1.
        if (coin.view == 0 || !IsSellable(coin)) continue;
        if (listCoinItemIndex.size() >= shown) break;
        const int n = static_cast<int>(listCoinItemIndex.size());
        engine::GameObject* row = rows[static_cast<std::size_t>(n)].get();
        // Stored before the null test, so a missing row object still uses up its position and the
        // rows after it keep the right product number.
        listCoinItemIndex.push_back(lid);
        if (!row) continue;
        if (engine::Text* text = TextAt(row, "Text_Price2")) text->SetText(std::to_string(coin.coin));
        if (doubled) {
            if (engine::Text* text = TextAt(row, "x2/Text_Price22")) text->SetText(std::to_string(2 * coin.coin));
            if (engine::Text* text = TextAt(row, "Text_X2")) text->SetText(std::to_string(2 * coin.coin));
        }
        if (engine::Transform* buy = row->transform()->Find("Button_Buy")) {
            std::string price = "USD " + DollarText(coin.price);
            // Until the store is ready the label shows the table's price, such as USD 9.99, and
            // the button keeps its state. Once it is ready, the store's own price text replaces
            // that, and a product it does not offer cannot be pressed.
            if (ShopPurchase::IsStoreReady()) {
                price = ShopPurchase::PriceText(n);
                if (auto* button = buy->gameObject()->GetComponent<engine::Button>())
                    button->SetInteractable(ShopPurchase::IsAvailable(n));
            }
            if (auto* text = buy->gameObject()->GetComponentInChildren<engine::Text>()) text->SetText(price);
        }
        if (!doubled)
            if (engine::Transform* group = row->transform()->Find("Tween/GroupRateMore")) {
                // A rate of 0 means there is no extra to advertise, so the badge is hidden.
                group->gameObject()->SetActive(coin.rate != 0);
                if (engine::Text* text = TextAt(group->gameObject(), "Text_RatePercent"))
                    text->SetText(fmt::format("{0}%", coin.rate));
            }
    }
}

void PopupShopCoin::FillBundles() {
    engine::GameObject* content = CurrentContent();
    if (!content) return;
    for (int i = 0; i < PACKAGE_ITEM_LENGTH; ++i) {
        engine::Transform* pack = content->transform()->Find(fmt::format("Pack_{0}", i));
        auto* row = pack ? pack->gameObject()->GetComponent<ItemsShopCoinPackage>() : nullptr;
        if (!row) continue;
        // A copy, so the translated name goes to the row and the shared table keeps its English
        // one, which stays the fallback for the next opening.
        ShopCoinPackageData data = shopCoinPackageData()[static_cast<std::size_t>(i)];
        data.name = Localized("SHOP_BUNDLE_NAME_" + std::to_string(i + 1), data.name);
        // Bundle 0 sits in Pack_0, takes its name from SHOP_BUNDLE_NAME_1 and gets number 11;
        // bundle 4 gets number 15.
        row->SetData(data, 11 + i, coinShopType, purchaseTypeOfPopup);
    }
}

void PopupShopCoin::OnPressPurchaseButton(int orderIndex) {
    engine::Debug::Log("On Press Coin Purchase Button / orderIndex / " + std::to_string(orderIndex));
    // The size test covers buttons whose position got no table row. Number 5 is the starter pack's
    // store product, which is not a coin row.
    if (orderIndex < 0 || orderIndex == 5 || orderIndex >= static_cast<int>(listCoinItemIndex.size())) return;
    // The store may answer after this popup is gone, so the callbacks hold a Ref and test it
    // before they call back.
    engine::Ref<PopupShopCoin> self(this);
    const int lid = listCoinItemIndex[static_cast<std::size_t>(orderIndex)];
    const bool started = ShopPurchase::Buy(
        orderIndex,
        [self](const ShopPurchase::Receipt& receipt) {
            if (self) self->OnCoinPurchaseSuccess(receipt);
        },
        [self](bool cancelled) {
            if (self) self->OnCoinPurchaseFailed(cancelled);
        });
    // When the store does not start the purchase, the buying fields keep their values and no click
    // is reported.
    if (!started) return;
    buyingItemIndex = lid;
    buyingItemListIndex = orderIndex;
    ShopEvents::ButtonClicked(purchaseTypeOfPopup, buyingItemIndex, RowPrice(buyingItemIndex));
}

void PopupShopCoin::OnCoinPurchaseSuccess(const ShopPurchase::Receipt& /*receipt*/) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    const PacketDataSpecCoin* row = ServerDataTable::Instance()->FindCoin(buyingItemIndex);
    if (!row) return;
    const bool doubled = coinShopType == CoinShopType::DoubleCoin;
    // A row of 100 coins credits 200 in double mode, matching the doubled amount that FillCoinRows
    // shows.
    const int gain = doubled ? 2 * row->coin : row->coin;
    AppEventManager::m_TempBox.coinProductType = doubled ? AppEventManager::CoinPurchasedProductType::Double_Coin_Pack
                                                         : AppEventManager::CoinPurchasedProductType::Regular_Coin_Pack;
    // Read before the credit, because the events below report the balance the player had when
    // paying.
    const int before = player->Coin;
    // Credited and saved with the payment; the fly-in below only shows it landing.
    UIManager::holdOnUpdateCoin = true;
    player->IncreaseCoin(gain);
    ShopEvents::Paid(purchaseTypeOfPopup, before, gain, buyingItemListIndex + 1, row->price, buyingItemIndex);
    // Has to run before reopen is read below: it sets the flag on a first regular payment and
    // clears it after a double one.
    RecordPayment(coinShopType);
    purchaseReachedStep = AppEventManager::PurchaseReachedStep::Purchased;
    SendAppEventPurchaseFunnel(before, purchaseReachedStep);
    const std::size_t position = static_cast<std::size_t>(buyingItemListIndex);
    const auto& rows = doubled ? listDoubleItem : listItem;
    // The coins fly from the bought row, or from the popup itself when that row has no object.
    engine::Transform* from = position < rows.size() && rows[position] ? rows[position]->transform() : transform();
    engine::Ref<PopupShopCoin> self(this);
    const bool reopen = player->EnabledDoubleShopCoin;
    UIManager::Instance()->ShowGetCoinEffect(
        from, {-165, 0},
        [self, reopen] {
            if (self && reopen) self->OpenDoubleShopCoinAfterPurchased();
        },
        gain);
}

// A failure that is not a cancellation sends no event.
void PopupShopCoin::OnCoinPurchaseFailed(bool cancelled) {
    if (cancelled)
        ShopEvents::Canceled(purchaseTypeOfPopup, buyingItemIndex, RowPrice(buyingItemIndex), purchaseReachedStep);
}

void PopupShopCoin::SendAppEventPurchaseFunnel(int beforeCoin, AppEventManager::PurchaseReachedStep step) {
    ShopEvents::Conversion(purchaseTypeOfPopup, step, beforeCoin, buyingItemListIndex, RowPrice(buyingItemIndex),
                           PopupOpenDateTime);
}

// PayCount goes up in every mode, so the double shop is armed by payment number 1 or not at all.
// If payment 1 is a game-over bundle, the count is already 2 at the next regular purchase and the
// flag stays off.
void PopupShopCoin::RecordPayment(CoinShopType mode) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    ++player->PayCount;
    if (player->PayCount == 1 && mode == CoinShopType::Regular) {
        player->EnabledDoubleShopCoin = true;
        UIManager::Instance()->ShowDoubleShopCoinAlarm(true);
    } else if (mode == CoinShopType::DoubleCoin) {
        player->EnabledDoubleShopCoin = false;
        UIManager::Instance()->ShowDoubleShopCoinAlarm(false);
    }
    player->SavePayInfo();
    PlayerPrefs::Save();
}

// The mode is picked in Start, so changing to the double list takes a new popup. The close action
// captures the UI manager and not this popup, which is closed before the new one opens.
void PopupShopCoin::OpenDoubleShopCoinAfterPurchased() {
    PopupManager* popups = PopupManager::Instance();
    popups->Close(this);
    UIManager* ui = UIManager::Instance();
    popups->Open(
        PopupType::PopupShopCoin, true, [ui] { ui->OffPopupShopCoin(); }, {}, {}, false, false, false, false, true);
}

// Not a pure query: an unusable stored time is replaced and saved here. With a stored time two
// days ahead, the first call writes the current time and returns false, and later calls compare
// against that.
bool PopupShopCoin::IsDailyFreeCoinDue() {
    const engine::DateTime now = engine::Clock::Now();
    if (!PlayerPrefs::HasKey(kLastDailyFreeCoin)) return true;
    engine::DateTime last;
    const bool read = PlayerDataManager::ParseStoredDate(PlayerPrefs::GetString(kLastDailyFreeCoin), last);
    // The ticks are compared only if the text was read, since last holds no stored time otherwise.
    if (!read || last.Ticks() > now.Ticks()) {
        PlayerPrefs::SetString(kLastDailyFreeCoin, now.ToIsoString());
        PlayerPrefs::Save();
        return false;
    }
    return AppEventCommonParameters::IsDifferentDay(last);
}

void PopupShopCoin::OnPressDailyFreeCoin() {
    engine::Ref<PopupShopCoin> self(this);
    AdNetworkManager::Instance()->ShowRewardAVIAd([self](bool success) {
        if (self) self->OnDailyFreeCoinWatched(success);
    });
}

void PopupShopCoin::OnDailyFreeCoinWatched(bool success) {
    // Done before the result is tested, so the loading screen also goes away after a failed
    // advert. In that case no time is stored and the offer stays.
    UIManager::Instance()->HideLoading();
    if (!success) return;
    AppEventManager::Instance()->SendAppEventAdCompleteSimple(
        AppEventManager::AdAccessedBy::DailyFreeCoin, AdRewardType::Coin, DAILY_FREE_COIN_COUNT, ServerItemIndex::None);
    PlayerDataManager::Instance()->RewardServerItem(ServerItemIndex::Coin, DAILY_FREE_COIN_COUNT,
                                                    AppEventManager::ItemEarnedBy::Free_Coin, -1, true);
    // Starts the wait for the next day, and is saved at once so that a restart does not bring the
    // offer back.
    PlayerPrefs::SetString(kLastDailyFreeCoin, engine::Clock::Now().ToIsoString());
    PlayerPrefs::Save();
    if (engine::GameObject* offer = CurrentFreeCoinOffer()) offer->SetActive(false);
    auto* reward = dynamic_cast<PopupRewardItems*>(
        PopupManager::Instance()->Open(PopupType::PopupRewardItems, true, {}, {}, {}, false, false, true, false, true));
    if (reward) reward->SetData(ServerItemIndex::Coin, DAILY_FREE_COIN_COUNT, false);
}

void PopupShopCoin::OnEventClose() {
    Popup::OnEventClose();
    UIManager* ui = UIManager::Instance();
    // OnCoinPurchaseSuccess sets this shared flag, so it is released here even if the popup closes
    // while the coins are still flying.
    UIManager::holdOnUpdateCoin = false;
    ui->SetCoinCurrencyMenuLayer(false);
    PopupManager* popups = PopupManager::Instance();
    // Read after the base class close, because the choice below depends on the popup that remains.
    const PopupType top = popups->CurrentPopupType;
    const bool inGame = SceneControlManager::IsCurrentSceneType(SceneType::Game);
    if (top == PopupType::PopupInGameItemStore ||
        (inGame && (top == PopupType::PopupGameOver || top == PopupType::PopupGameOverCollectInfo)))
        ui->SetCoinCurrencyMenuLayer(true);
    else if (inGame)
        ui->HideCoinCurrentMenuLayer();
    // Tested last, so an open life shop gets the coin bar back even when the branch above has just
    // hidden it.
    if (popups->IsOpendPopupObject(PopupType::PopupShopLife)) ui->SetCoinCurrencyMenuLayer(true);
    ShopEvents::Closed(purchaseTypeOfPopup, purchaseReachedStep, buyingItemListIndex, RowPrice(buyingItemIndex),
                       PopupOpenDateTime);
    PeriodEventData::CheckAndOpenPopup();
}
