/*
 * Runs the prize wheel as a chain of steps, each started by the end of the one before: the press
 * settles payment and locks the popup, a fast turn ends in the draw, a second turn brings the
 * wheel to the drawn slot, and a routine gives the reward and unlocks the popup. The drawn slot
 * index is kept in a member between these steps, and the same index serves the weights, the icons
 * and the rewards. Both turns share one motion object, which is stopped when the popup is
 * destroyed.
 */
#include "screens/PopupDailySpinReward.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupRewardItems.h"
#include "services/AdjustManager.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/FBAppEvent_ConsumeData.h"
#include "services/FBAppEvent_PayData.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

// Each entry is item, count, weight. The weights 1, 30, 5, 250, 320, 300, 20 and 74 add up to
// 1000, which must stay equal to TotalWeight: whoever raises one has to lower another. The order
// matters too, since OffersDoubling names its slots by index.
std::array<dailySpinItemData, PopupDailySpinReward::MaxItem> PopupDailySpinReward::DefaultItems() {
    return {{{ServerItemIndex::Coin, 30, 1},
             {ServerItemIndex::BoosterCandyPack, 1, 30},
             {ServerItemIndex::Coin, 10, 5},
             {ServerItemIndex::PreBoosterSimpleBomb, 1, 250},
             {ServerItemIndex::PreBoosterHBomb, 1, 320},
             {ServerItemIndex::BoosterHBomb, 1, 300},
             {ServerItemIndex::Coin, 3, 20},
             {ServerItemIndex::BoosterHammer, 1, 74}}};
}

bool PopupDailySpinReward::FreeSpinAvailable() {
    PlayerDataManager* player = PlayerDataManager::Instance();
    return player && AppEventCommonParameters::IsDifferentDay(player->lastRecvDailyBonusDateTime);
}

// Kept in slot order, so that the index drawn from the weights is also the index into itemData.
std::vector<int> PopupDailySpinReward::Weights() const {
    std::vector<int> weights;
    for (const dailySpinItemData& item : itemData) weights.push_back(item.prob);
    return weights;
}

// Exactly one of the two spin buttons shows at a time. The close button is hidden while a free
// spin waits.
void PopupDailySpinReward::ShowIdleButtons(bool freeSpin) {
    if (ObjsSpinButton[0]) ObjsSpinButton[0]->SetActive(freeSpin);
    if (ObjsSpinButton[1]) ObjsSpinButton[1]->SetActive(!freeSpin);
    if (objCloseButton) objCloseButton->SetActive(!freeSpin);
}

void PopupDailySpinReward::Start() {
    appEventPopupOpenTime = engine::Time::realtimeSinceStartup();
    const bool freeSpin = FreeSpinAvailable();
    appEventRewardCollectablePopupOpenTime = freeSpin;
    ShowIdleButtons(freeSpin);
    UIManager* ui = UIManager::Instance();
    for (int i = 0; i < MaxItem; ++i) {
        if (engine::Image* icon = ImageRewardItems[i].get(); icon && ui)
            icon->SetSprite(ui->GetServerRewardItemTypeSprite(itemData[i].rewardIndex));
        if (engine::Text* value = TextRewardItemValues[i].get())
            value->SetText("x " + std::to_string(itemData[i].rewardCount));
    }
    if (engine::Text* price = TextRetryCoinCount.get()) price->SetText("x " + std::to_string(RetryCoinCount));
    if (PopupManager* popups = PopupManager::Instance(); popups && popups->CurrentPopup)
        popups->CurrentPopup->DisableBackKey = false;
    if (!DontDestroy) StartPopupTween();
}

// Refits the background's sides only when the orientation changes. The remembered value starts at
// -1, which matches neither orientation, so the first call with a background always fits it.
void PopupDailySpinReward::Update() {
    engine::RectTransform* back = BGRectTransform.get();
    if (!back) return;
    // A square screen counts as portrait. Only the horizontal offsets differ, -100 and 100 in
    // portrait against 0 and 0 in landscape; the vertical ones are carried over.
    const int landscape = engine::Screen::height() < engine::Screen::width() ? 1 : 0;
    if (landscape == fittedLandscape_) return;
    fittedLandscape_ = landscape;
    resizePosMin = {landscape ? 0.0f : -100.0f, back->offsetMin().y};
    resizePosMax = {landscape ? 0.0f : 100.0f, back->offsetMax().y};
    back->SetOffsetMin(resizePosMin);
    back->SetOffsetMax(resizePosMax);
}

void PopupDailySpinReward::OnPressSpin() {
    // False from the start of a spin until its reward is given, so a second press cannot pay for
    // or start another turn.
    if (!enableButton) return;
    PlayerDataManager* player = PlayerDataManager::Instance();
    PopupManager* popups = PopupManager::Instance();
    if (!player || !popups) return;
    if (FreeSpinAvailable()) {
        spinByCoin = false;
    } else {
        spinByCoin = true;
        AppEventDataManager* captures = AppEventDataManager::Instance();
        // With 4 coins the shop opens and the spin ends here, before any coin is taken or button
        // locked, so the player can press again after buying. With 5 coins the spin goes ahead and
        // leaves 0.
        if (player->Coin < RetryCoinCount) {
            if (FBAppEvent_PayData* pay = captures ? captures->GetData<FBAppEvent_PayData>() : nullptr)
                pay->SetOrigin(AppEventUtil::ePayOrigin::DAILY_SPIN);
            AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::DailySpin;
            AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
            popups->OpenPopupShopCoin();
            return;
        }
        // The consume data must be filled in before the event below is sent.
        if (FBAppEvent_ConsumeData* consume = captures ? captures->GetData<FBAppEvent_ConsumeData>() : nullptr) {
            consume->SetData();
            consume->SetAmt(RetryCoinCount);
            consume->SetOrigin(AppEventUtil::eConsumeOrigin::DAILY_SPIN);
        }
        AppEventManager* events = AppEventManager::Instance();
        if (events) events->SendFirebaseAppEvent_Consume();
        // Kept because the event reports the balance both before and after the payment.
        const int before = player->Coin;
        player->DecreaseCoin(RetryCoinCount);
        if (events)
            events->SendAppEventCoinConsumed(RetryCoinCount, 0, before, player->Coin,
                                             AppEventManager::CoinCategory::DailySpin, "ETC", 0);
    }
    // From here until the reward is given the popup must stay open, so the back key and the close
    // button are both shut off before the wheel moves.
    popups->DisableBackCloseEvent();
    if (popups->CurrentPopup) popups->CurrentPopup->DisableBackKey = true;
    if (objCloseButton) objCloseButton->SetActive(false);
    AdjustManager::AppEventLog(AdjustLogType::BonusSpin);
    enableButton = false;
    DoRotateBoardTween();
}

// The callback holds a Ref and tests it, since the popup may be destroyed while the wheel is still
// turning.
void PopupDailySpinReward::DoRotateBoardTween() {
    engine::Ref<PopupDailySpinReward> self(this);
    SpinWheel::TurnFast(rouletteBody ? rouletteBody->transform() : nullptr,
                        selectBar ? selectBar->transform() : nullptr, motion, [self] {
                            if (self) self->EndSpin();
                        });
}

void PopupDailySpinReward::EndSpin() {
    // The result is fixed before the last turn begins; that turn only shows it, so its length and
    // number of rotations have no effect on the odds.
    selectedRewardItemDataIndex = SpinWheel::Draw(Weights(), TotalWeight);
    if (!rouletteBody || !selectBar) return;
    engine::Debug::Log("spin result = " + std::to_string(selectedRewardItemDataIndex));
    engine::Ref<PopupDailySpinReward> self(this);
    SpinWheel::TurnToSlot(rouletteBody->transform(), selectBar->transform(), selectedRewardItemDataIndex, numOfRotation,
                          duration, motion, [self] {
                              if (self) self->DoSpinResult();
                          });
}

void PopupDailySpinReward::DoSpinResult() {
    StartRoutine(SpinResult());
}

engine::Routine PopupDailySpinReward::SpinResult() {
    // Lets the stopped wheel be seen for half a second before the reward popup covers it.
    co_await engine::Seconds{0.5f};
    appEventReceivedReward = true;
    PopupManager* popups = PopupManager::Instance();
    // Done before the reward popup opens, because CurrentPopup may be a different popup
    // afterwards.
    if (popups && popups->CurrentPopup) popups->CurrentPopup->DisableBackKey = false;
    const int slot = selectedRewardItemDataIndex;
    // An index outside the eight slots would read past the table, so nothing is given for it.
    if (slot < 0 || slot >= MaxItem) co_return;
    const dailySpinItemData item = itemData[slot];
    // The event counts slots from 1, so index 0 is reported as 1.
    if (AppEventManager* events = AppEventManager::Instance())
        events->SendAppEventDailySpinBonusCollected(AppEventManager::m_TempBox.AutoDailyRewardPopup, slot + 1,
                                                    item.rewardIndex, item.rewardCount, spinByCoin);
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (player)
        player->RewardServerItem(item.rewardIndex, item.rewardCount, AppEventManager::ItemEarnedBy::Daily_Spin_Bonus,
                                 -1, true);
    if (popups) {
        Popup* shown = popups->Open(PopupType::PopupRewardItems, true, {}, {}, {}, false, false, true, false, true);
        if (auto* rewards = dynamic_cast<PopupRewardItems*>(shown))
            rewards->SetData(item.rewardIndex, item.rewardCount, OffersDoubling(slot));
    }
    // The free spin is used up only once its reward has been given.
    if (player && FreeSpinAvailable()) player->SetDailyBonusReceived();
    // After a spin only a paid one is on offer, and the popup may be closed again.
    ShowIdleButtons(false);
    enableButton = true;
}

void PopupDailySpinReward::StopRouletteTween() {
    SpinWheel::Stop(motion);
}

void PopupDailySpinReward::OnDestroy() {
    // Otherwise the motion could go on turning objects that are being destroyed with the popup.
    StopRouletteTween();
}

void PopupDailySpinReward::OnEventClose() {
    Popup::OnEventClose();
}
