/*
 * Rearranges the board without any slot being picked, and sells the item when none is owned.
 * UseBooster asks CheckEnableBoosterForShuffle, which starts ShuffleRoutine for an owned item or
 * turns to OnPressBuyItem. A purchase goes through Run, which credits the item and starts the same
 * routine. The usingBooster flag spans the whole routine and keeps a second press out, while
 * UpdateTextBoosterCount switches the button between count and price.
 */
#include "play/BoosterShuffle.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "play/GameMain.h"
#include "play/InGameUIBoosterUsingGuide.h"
#include "player/IRVManager.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_ConsumeData.h"
#include "services/FBAppEvent_LvFinishData.h"
#include "services/FBAppEvent_PayData.h"
#include "ui/PopupManager.h"

void BoosterShuffle::Caching() {
    Booster::Caching();
    // A filled priceObj marks the lookup as done, so later calls don't hide the price again.
    if (priceObj) return;
    engine::Transform* price = transform()->Find("Button_buy_bg");
    if (engine::Transform* pre = transform()->Find("PriceSetForPreBooster")) pre->gameObject()->SetActive(false);
    if (!price) return;
    price->gameObject()->SetActive(false);
    priceObj = price->gameObject();
}

void BoosterShuffle::ForceStart() {
    boosterType = BoosterType::Shuffle;
    Booster::ForceStart();
    // This comes after the base start and shows the free mark and the price together, until
    // UpdateTextBoosterCount next runs and hides the free mark.
    SetActive(freeObj, true);
    if (engine::GameObject* price = priceObj.get()) {
        price->SetActive(true);
        // The label is a fixed text and doesn't follow itemPrice.
        if (engine::Transform* text = price->transform()->Find("Text"))
            if (auto* label = text->GetComponent<engine::Text>()) label->SetText("x 3");
    }
}

void BoosterShuffle::UpdateTextBoosterCount() {
    Booster::UpdateTextBoosterCount();
    SetActive(freeObj, false);
    // Count and price exclude each other: with 2 owned the number shows, with 0 the price does.
    const bool owned = OwnedCount() > 0;
    SetActive(priceObj, !owned);
    SetActive(buttonNumberObj, owned);
    SetActive(buttonBuy, false);
}

void BoosterShuffle::UseBooster(bool isTutorial) {
    // The check also acts: with one owned it has already started the shuffle when it returns true.
    // The purchase path returns false, so the base UseBooster is skipped there.
    if (CheckEnableBoosterForShuffle(isTutorial)) Booster::UseBooster(isTutorial);
}

bool BoosterShuffle::CheckEnableBoosterForShuffle(bool isTutorial) {
    // A tutorial use skips these state checks, including the one on usingBooster.
    if (!isTutorial) {
        const GameMain* game = GameMain::main.get();
        if (!GameMain::CanINextTurn() || !game || !game->isPlaying || !GameMain::CanIWait() || game->isGameResult ||
            game->CurrentTurn() == GameMain::VSTurn::CPU || game->isConnectedGumtrail || usingBooster)
            return false;
    }
    if (OwnedCount() > 0) {
        StartRoutine(ShuffleRoutine());
        return true;
    }
    if (static_cast<int>(IRVManager::CurrentNetStatus()) != 0)
        OnPressBuyItem();
    else
        PopupManager::Instance()->Open(PopupType::PopupConnectionLost, true, {}, {}, {}, false, false, false, false,
                                       true);
    return false;
}

void BoosterShuffle::OnPressBuyItem() {
    engine::Debug::Log("OnPressBuyItem");
    PlayerDataManager* player = PlayerDataManager::Instance();
    AppEventDataManager* captures = AppEventDataManager::Instance();
    // With a price of 3, a player with 2 coins is sent to the shop and one with exactly 3 can buy.
    // The origin and category are recorded before the shop opens.
    if (player->Coin < itemPrice) {
        if (FBAppEvent_PayData* pay = captures->GetData<FBAppEvent_PayData>())
            pay->SetOrigin(AppEventUtil::ePayOrigin::INGAME_ITEM);
        AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::InGameItem;
        AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
        PopupManager::Instance()->OpenPopupShopCoin();
        return;
    }
    // The item is credited and the shuffle started first; the coins are taken at the very end,
    // after the events are filled in.
    Run();
    const GameMain* game = GameMain::main.get();
    if (FBAppEvent_ConsumeData* consume = captures->GetData<FBAppEvent_ConsumeData>()) {
        consume->SetData();
        consume->SetAmt(itemPrice);
        consume->SetOrigin(AppEventUtil::eConsumeOrigin::INGAME_ITEM);
        // Without a running game the event carries an empty goal text and 0 moves.
        consume->SetGoalLeft(game ? game->GetGoalCount() : std::string());
        consume->SetMoveLeft(game ? game->moveCount : 0);
    }
    AppEventManager::Instance()->SendFirebaseAppEvent_Consume();
    if (FBAppEvent_LvFinishData* finish = captures->GetData<FBAppEvent_LvFinishData>())
        finish->AddPurchaseProduct(AppEventCommonParameters::GetBoosterName(boosterType), 1);
    player->DecreaseCoin(itemPrice);
}

void BoosterShuffle::Run() {
    PlayerDataManager::Instance()->IncreaseBoosterData(BoosterType::Shuffle, itemCount,
                                                       AppEventManager::ItemEarnedBy::Purchased_with_Coins);
    SoundSFX::Play(SFXIndex::Shuffle);
    StartRoutine(ShuffleRoutine());
}

void BoosterShuffle::CancelBooster() {
    EndSelection();
}

engine::Routine BoosterShuffle::ShuffleRoutine() {
    // Raised before the first wait, so a press during the shuffle is refused.
    usingBooster = true;
    UpdateTextBoosterCount();
    SetActive(selectEffect, true);
    if (InGameUIBoosterUsingGuide* g = guide.get()) {
        g->gameObject()->SetActive(true);
        g->TurnOnOnlyOneBoosterUI(uiIndex);
        if (g->textGuide) g->textGuide->SetText("");
        g->SetIconOff();
        g->SetBackGroundOff();
    }
    // This must follow UpdateTextBoosterCount, which shows the price again when none is owned.
    SetActive(priceObj, false);
    co_await QbUtils::WaitFor([] { return GameMain::CanIWait(); }, 0.1f);
    if (GameMain* game = GameMain::main.get()) {
        game->isPlaying = true;
        SoundSFX::Play(SFXIndex::Shuffle);
        co_await game->ShuffleBooster();
    }
    CompleteUseBooster();
    HideSelection();
    // The guide is fetched anew, because it may have been destroyed during the waits.
    if (InGameUIBoosterUsingGuide* g = guide.get()) {
        g->SetIconOn();
        g->SetBackGroundOn();
    }
    // Runs after CompleteUseBooster so that the button shows the count left by this use, and
    // brings back the price hidden above if none is left.
    UpdateTextBoosterCount();
    ReleasePressedChip();
    onSelect = false;
    usingBooster = false;
}
