/*
 * Runs a wheel whose slots are percentage discounts on one pack of coins and items, from choosing
 * the tables to paying out the purchase. Start picks the slots and the pack, and later spins in
 * the same popup reuse them. A press runs through OnPressSpin, DoRotateBoardTween, EndSpin and
 * doSpinResult, the tweens handing on by callback, and the SpinResult routine then reprices the
 * pack. Spinning and buying share enableButton, so neither can start while a turn is running. The
 * flag stored under SpunKey carries the fact of a spin over to later popups.
 */
#include "ui/PopupSeasonSpinEventBase.h"

#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Clock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/LocalizingStringManager.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "player/PlayerDataManager.h"
#include "player/SeasonSpinEventData.h"
#include "services/AppEventManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace {
constexpr int kTableTotal = 10000;

int CurrentGid() {
    return MapData::main ? MapData::main->gid : 0;
}

bool IsSeasonSpin(PopupType type) {
    return type == PopupType::PopupSeansonSpinEventBlackFriday || type == PopupType::PopupSeansonSpinEventChristmas;
}
}  // namespace

// The year comes from the clock at each call, so a spin stored in one year does not count in the
// next.
std::string PopupSeasonSpinEventBase::SpunKey() const {
    return eventName + std::to_string(engine::Clock::Now().Year());
}

// The first match wins, so the tiers must be in rising order of rewardCoin. With tiers of 20, 50
// and 100 coins, a player holding 50 gets index 2 because the comparison is strict, and one
// holding 300 gets 2 as the last tier. An empty list also gives 0, so a caller has to check for
// that before indexing.
int PopupSeasonSpinEventBase::TierFor(const std::vector<SpinDiscountItemData>& tiers, int coins) {
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].rewardCoin > coins) return static_cast<int>(i);
    return tiers.empty() ? 0 : static_cast<int>(tiers.size()) - 1;
}

// Half off 99 works out at 49.5 and becomes 49, so a fraction falls in the player's favour.
int PopupSeasonSpinEventBase::DiscountedPrice(int saleCoin, int discount) {
    const float price = static_cast<float>(100 - discount) / 100.0f * static_cast<float>(saleCoin);
    return static_cast<int>(price);
}

void PopupSeasonSpinEventBase::Start() {
    eventEndDateTime = SeasonSpinEventData::GetPeriodEndDateTime(SeasonSpinEventData::GetCurrentEvent());
    // The remaining time shows from 24 hours before the end, and also after it, when the
    // difference is negative.
    if (ObjEventRemainTime) ObjEventRemainTime->SetActive((eventEndDateTime - engine::Clock::Now()).TotalHours() <= 24);
    // Button 0 stands for the free spin and button 1 for the paid ones; SpinResult swaps them. The
    // close button stays hidden until a result is in.
    if (ObjsSpinButton[0]) ObjsSpinButton[0]->SetActive(true);
    if (ObjsSpinButton[1]) ObjsSpinButton[1]->SetActive(false);
    if (objCloseButton) objCloseButton->SetActive(false);
    if (ObjDiscount) ObjDiscount->SetActive(false);

    PlayerDataManager* player = PlayerDataManager::Instance();
    const int coins = player ? player->Coin : 0;
    // The flag is read only here, so a first spin changes the tables for the next popup and not
    // for this one. Without a player the coins count as 0, which leads to the table for under 50.
    if (engine::PlayerPrefs::GetBool(SpunKey(), false)) {
        spinItemData = coins >= 50 ? spinItemDataOver50Coin() : spinItemDataUnder50Coin();
        rewardItemIndex = TierFor(spinDiscountItemData(), coins);
        // With no tiers the pack keeps its default values, and the index of 0 is never used to
        // read the list.
        if (!spinDiscountItemData().empty()) spinRewardItemData = spinDiscountItemData()[rewardItemIndex];
    } else {
        spinItemData = spinItemDataFirst();
        rewardItemIndex = 0;
        spinRewardItemData = spinDiscountItemDataFirst();
    }

    for (int i = 0; i < MaxItem && i < static_cast<int>(spinItemData.size()); ++i)
        if (engine::Text* label = TextSpinItemDiscountRate[i].get())
            label->SetText(std::to_string(spinItemData[i].discount) + "% off");
    if (engine::Text* coinsLabel = TextRewardCoin.get())
        coinsLabel->SetText("x" + std::to_string(spinRewardItemData.rewardCoin));
    UIManager* ui = UIManager::Instance();
    for (std::size_t i = 0; i < spinRewardItemData.rewardItemDatas.size(); ++i) {
        const RewardItemData& item = spinRewardItemData.rewardItemDatas[i];
        engine::Text* label = i < TextRewardItems.size() ? TextRewardItems[i].get() : nullptr;
        // An amount of 0 marks an unused place in the pack: the label's parent is hidden and the
        // icon is left untouched. The label and icon lists may be shorter than the item list,
        // hence the bounds checks.
        if (item.value == 0) {
            if (label && label->transform()->parent()) label->transform()->parent()->gameObject()->SetActive(false);
            continue;
        }
        if (i < ImageRewardItems.size() && ImageRewardItems[i] && ui)
            ImageRewardItems[i]->SetSprite(ui->GetServerRewardItemTypeSprite(item.item_index));
        if (label) label->SetText("x" + std::to_string(item.value));
    }
    if (TextSaleCoin) TextSaleCoin->SetText(std::to_string(spinRewardItemData.saleCoin));
    if (TextDiscountSaleCoin) TextDiscountSaleCoin->SetText(std::to_string(spinRewardItemData.saleCoin));
    // Until a spin has brought a discount, the pack costs its full price.
    saleItemPackCoinPrice = spinRewardItemData.saleCoin;
    if (!DontDestroy) StartPopupTween();
}

void PopupSeasonSpinEventBase::Update() {
    if (engine::Text* remain = TextEventRemainTime.get()) {
        const double seconds = (eventEndDateTime - engine::Clock::Now()).TotalSeconds();
        // Clamped at 0 so that the countdown does not turn negative once the event has ended.
        remain->SetText(QbUtils::GetTimeFormat(std::max(0, static_cast<int>(seconds))));
    }
    if (engine::RectTransform* back = BGRectTransform.get()) {
        const int landscape = engine::Screen::height() < engine::Screen::width() ? 1 : 0;
        // The offsets are set only when the orientation changes. fittedLandscape_ starts at -1,
        // which matches neither value, so the first update always fits the background. Portrait
        // pushes the left and right edges out by 100 each, landscape puts them at 0, and the
        // vertical offsets are kept.
        if (landscape != fittedLandscape_) {
            fittedLandscape_ = landscape;
            resizePosMin = {landscape ? 0.0f : -100.0f, back->offsetMin().y};
            resizePosMax = {landscape ? 0.0f : 100.0f, back->offsetMax().y};
            back->SetOffsetMin(resizePosMin);
            back->SetOffsetMax(resizePosMax);
        }
    }
    PopupManager* popups = PopupManager::Instance();
    // Repeated on each update while a season wheel is the current popup, so the layer comes back
    // after another popup has been on top. OnEventClose switches it off.
    if (popups && IsSeasonSpin(popups->CurrentPopupType))
        if (UIManager* ui = UIManager::Instance()) ui->SetCoinCurrencyMenuLayer(true);
}

// Takes the price of a paid spin before the wheel turns, then locks the popup until SpinResult
// releases it. With too few coins it opens the coin shop instead and leaves the state ready for
// another press.
void PopupSeasonSpinEventBase::OnPressSpin() {
    if (!enableButton) return;
    PlayerDataManager* player = PlayerDataManager::Instance();
    PopupManager* popups = PopupManager::Instance();
    if (!player || !popups) return;
    if (retryCount == 0) {
        spinByCoin = false;
    } else {
        spinByCoin = true;
        if (player->Coin < retryCoinValue) {
            AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::SeasonSpinEvent;
            popups->OpenPopupShopCoin();
            return;
        }
        // The balance is read before the deduction because the event reports both the old and the
        // new amount.
        const int before = player->Coin;
        player->DecreaseCoin(retryCoinValue);
        if (AppEventManager* events = AppEventManager::Instance())
            events->SendAppEventCoinConsumed(retryCoinValue, 0, before, player->Coin,
                                             AppEventManager::CoinCategory::SeasonSpinEvent, "ETC", 0);
    }
    popups->DisableBackCloseEvent();
    if (popups->CurrentPopup) popups->CurrentPopup->DisableBackKey = true;
    if (objCloseButton) objCloseButton->SetActive(false);
    enableButton = false;
    DoRotateBoardTween();
}

// The fast turn has no target yet; the slot is drawn in EndSpin when this turn ends. The callback
// runs later, so it holds a Ref and tests it before use.
void PopupSeasonSpinEventBase::DoRotateBoardTween() {
    engine::Ref<PopupSeasonSpinEventBase> self(this);
    SpinWheel::TurnFast(rouletteBody ? rouletteBody->transform() : nullptr,
                        selectBar ? selectBar->transform() : nullptr, motion, [self] {
                            if (self) self->EndSpin();
                        });
}

// Draws the slot from the prob values first and then turns the wheel to it, so the animation only
// shows a result that is already settled.
void PopupSeasonSpinEventBase::EndSpin() {
    std::vector<int> weights;
    for (const SpinItemData& item : spinItemData) weights.push_back(item.prob);
    selectedRewardItemDataIndex = SpinWheel::Draw(weights, kTableTotal);
    if (!rouletteBody || !selectBar) return;
    engine::Debug::Log("spin result = " + std::to_string(selectedRewardItemDataIndex));
    engine::Ref<PopupSeasonSpinEventBase> self(this);
    SpinWheel::TurnToSlot(rouletteBody->transform(), selectBar->transform(), selectedRewardItemDataIndex, numOfRotation,
                          duration, motion, [self] {
                              if (self) self->doSpinResult();
                          });
}

void PopupSeasonSpinEventBase::doSpinResult() {
    StartRoutine(SpinResult());
}

// Records the spin, waits for the effect of the concrete wheel, then shows the new price and
// unlocks the buttons.
engine::Routine PopupSeasonSpinEventBase::SpinResult() {
    co_await engine::Seconds{0.5f};
    const int slot = selectedRewardItemDataIndex;
    if (slot < 0 || slot >= static_cast<int>(spinItemData.size())) co_return;
    const int discount = spinItemData[slot].discount;
    // Sent before retryCount goes up, so the free spin is reported as 0.
    if (AppEventManager* events = AppEventManager::Instance())
        events->SendAppEventSeansonSpinEventCollected(eventName, CurrentGid(), retryCount, slot,
                                                      std::to_string(discount) + "% SALE");
    // Stored before the wait below, so the spin counts even if the popup goes away during the
    // effect.
    engine::PlayerPrefs::SetBool(SpunKey(), true);
    if (PlayerDataManager* player = PlayerDataManager::Instance()) player->dicSyncToServerEtc[SpunKey()] = 1;
    co_await waitSpinResultEffect(discount);
    // Worked from the full price each time, so discounts do not add up and a retry can make the
    // pack dearer. For a pack of 100, a 50% result followed by 25% gives 50 and then 75.
    saleItemPackCoinPrice = DiscountedPrice(spinRewardItemData.saleCoin, discount);
    if (TextDiscountSaleCoin) TextDiscountSaleCoin->SetText(std::to_string(saleItemPackCoinPrice));
    if (ObjDiscount) ObjDiscount->SetActive(true);
    if (ObjsSpinButton[0]) ObjsSpinButton[0]->SetActive(false);
    if (ObjsSpinButton[1]) ObjsSpinButton[1]->SetActive(true);
    if (objCloseButton) objCloseButton->SetActive(true);
    // The count goes up before the price is worked out: after the free spin it is 1 and the next
    // spin costs 1 coin, while after the seventh it is 7 and the cost stays at 5.
    ++retryCount;
    retryCoinValue = RetryPrice(retryCount);
    if (TextRetryCoinCount) TextRetryCoinCount->SetText("x" + std::to_string(retryCoinValue));
    // Released only after both prices are updated, so a press cannot pay an outdated one.
    enableButton = true;
    if (TextDescription) {
        if (LocalizingStringManager* strings = LocalizingStringManager::Instance())
            TextDescription->SetText(strings->GetLangValue("SEASON_SPIN_EVENT_DESC_RETRY"));
    }
    if (PopupManager* popups = PopupManager::Instance(); popups && popups->CurrentPopup)
        popups->CurrentPopup->DisableBackKey = false;
}

// Pays with coins for the pack at its current price, or leads to an offer when the player has too
// few.
void PopupSeasonSpinEventBase::OnPressBuyItem() {
    if (!enableButton) return;
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (!player) return;
    if (player->Coin >= saleItemPackCoinPrice) {
        // Stays false after a purchase, so a second press during the coin effect cannot buy the
        // pack again.
        enableButton = false;
        const int before = player->Coin;
        player->DecreaseCoin(saleItemPackCoinPrice);
        if (AppEventManager* events = AppEventManager::Instance())
            events->SendAppEventCoinConsumed(saleItemPackCoinPrice, CurrentGid(), before, player->Coin,
                                             AppEventManager::CoinCategory::SeasonSpinEvent, "CommonEventPack",
                                             rewardItemIndex + 1);
        // The price is taken and reported before the pack's own coins are added, which keeps them
        // out of the reported balance.
        player->IncreaseCoin(spinRewardItemData.rewardCoin);
        for (const RewardItemData& item : spinRewardItemData.rewardItemDatas)
            player->RewardServerItem(item.item_index, item.value, AppEventManager::ItemEarnedBy::CommonEventPack,
                                     CurrentGid(), false);
        UIManager::holdOnUpdateCoin = true;
        engine::Ref<PopupSeasonSpinEventBase> self(this);
        engine::Transform* from = TextRewardCoin ? TextRewardCoin->transform()->parent() : transform();
        // The popup closes when the coin effect ends; without a UI manager there is no effect to
        // wait for and it closes at once.
        if (UIManager* ui = UIManager::Instance())
            ui->ShowGetCoinEffect(
                from, {0, 0},
                [self] {
                    if (self) self->OnEventClose();
                },
                spinRewardItemData.rewardCoin);
        else
            OnEventClose();
        return;
    }
    if (SeasonSpinEventData::GetCurrentEvent() == SeasonSpinEvent::Christmas) {
        // The booster packs come first, and the coin shop opens directly only when both are
        // already bought.
        if (!CheckOpenChristmasPackage()) OpenCoinShop();
        return;
    }
    // Black Friday: too few coins for the pack leads to the coin shop, as for a paid spin.
    OpenCoinShop();
}

void PopupSeasonSpinEventBase::OnEventClose() {
    Popup::OnEventClose();
    if (UIManager* ui = UIManager::Instance()) ui->SetCoinCurrencyMenuLayer(false);
}

void PopupSeasonSpinEventBase::StopRouletteTween() {
    SpinWheel::Stop(motion);
}

void PopupSeasonSpinEventBase::OnDestroy() {
    StopRouletteTween();
}

// Static and free of popup state, so it can serve as the close callback of a booster pack. The
// shop is opened with overlap enabled, and the coin category is set beforehand to credit the visit
// to this event.
void PopupSeasonSpinEventBase::OpenCoinShop() {
    PopupManager* popups = PopupManager::Instance();
    if (!popups) return;
    AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::SeasonSpinEvent;
    if (PlayerDataManager* player = PlayerDataManager::Instance(); player && player->EnabledDoubleShopCoin)
        AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
    popups->Open(
        PopupType::PopupShopCoin, true, [] { UIManager::Instance()->OffPopupShopCoin(); }, {}, {}, false, false, true,
        false, true);
}

// Pack 2 is offered only once pack 1 is bought; a missing stored value reads as 0 and counts as
// unbought.
bool PopupSeasonSpinEventBase::CheckOpenChristmasPackage() {
    PopupType pack = PopupType::PopupNone;
    if (engine::PlayerPrefs::GetInt("BuyBoosterV2ChristmasPack_1", 0) == 0)
        pack = PopupType::PopupBoosterChristmasPack1;
    else if (engine::PlayerPrefs::GetInt("BuyBoosterV2ChristmasPack_2", 0) == 0)
        pack = PopupType::PopupBoosterChristmasPack2;
    else
        return false;
    if (PopupManager* popups = PopupManager::Instance())
        popups->Open(
            pack, true, [] { OpenCoinShop(); }, {}, {}, false, false, true, false, true);
    return true;
}
