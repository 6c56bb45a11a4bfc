/*
 * Runs one pre-level booster button: whether it is marked, which of its parts show, and the coin
 * purchase when none is owned. Start finds the slot index and the parts, then Refresh rebuilds the
 * look from the mark in the player data. A press goes through UseBooster, which may buy one first
 * and then toggles with MarkBooster or UnMarkBooster. Both end in UpdateTextBoosterCount, which
 * chooses between the count badge and the price. The marks live in PlayerDataManager, while
 * onSelect only follows what this button shows.
 */
#include "play/PreBooster.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventCommonParameters.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_ConsumeData.h"
#include "services/FBAppEvent_LvFinishData.h"
#include "services/FBAppEvent_PayData.h"
#include "ui/PopupManager.h"

// Once priceObj is set, later calls stop after the base part; until the price node is found, each
// call searches again.
void PreBooster::Caching() {
    Booster::Caching();
    if (priceObj) return;
    if (engine::Transform* buy = transform()->Find("Button_buy_bg")) buy->gameObject()->SetActive(false);
    engine::Transform* price = transform()->Find("PriceSetForPreBooster");
    if (!price) return;
    price->gameObject()->SetActive(false);
    priceObj = price->gameObject();
}

// The index has to come before Refresh, which looks up the player's mark with it, and Caching
// before the label is written, because it fills priceObj.
void PreBooster::Start() {
    preBoosterIndex = PlayerDataManager::GetPreBoosterIndex(boosterType);
    Caching();
    if (engine::GameObject* price = priceObj.get()) {
        price->SetActive(false);
        if (engine::Transform* text = price->transform()->Find("Text"))
            if (auto* label = text->GetComponent<engine::Text>()) label->SetText(std::to_string(PriceCoin));
    }
    Refresh();
}

// Adds the number, ad and price parts to what the base does, so Refresh starts from a bare button
// and UpdateTextBoosterCount turns the fitting part back on.
void PreBooster::SetLockImage() {
    Booster::SetLockImage();
    SetActive(buttonNumberObj, false);
    SetActive(buttonAdObj, false);
    SetActive(priceObj, false);
}

void PreBooster::Refresh() {
    SetLockImage();
    const PlayerDataManager* player = PlayerDataManager::Instance();
    // The range test runs first, so an index outside the slots, such as -1, counts as unmarked and
    // never reaches the array.
    const bool marked = preBoosterIndex >= 0 && preBoosterIndex < PlayerDataManager::PreBoosterSlots &&
                        player->markPreBooster[static_cast<std::size_t>(preBoosterIndex)];
    // A mark whose booster has run out is drawn as unmarked but stays stored, so it shows again at
    // a later Refresh once some are owned.
    if (marked && OwnedCount() > 0)
        MarkBooster();
    else
        UnMarkBooster(true);
}

void PreBooster::MarkBooster() {
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (preBoosterIndex >= 0 && preBoosterIndex < PlayerDataManager::PreBoosterSlots) {
        player->runPreBooster[static_cast<std::size_t>(preBoosterIndex)] = true;
        player->markPreBooster[static_cast<std::size_t>(preBoosterIndex)] = true;
    }
    SetActive(selectEffect, true);
    // Must be set before UpdateTextBoosterCount, which hides the count badge while the button is
    // selected.
    onSelect = true;
    SetActive(buttonBuy, false);
    SetActive(buttonNumberObj, false);
    UpdateTextBoosterCount();
}

void PreBooster::UnMarkBooster(bool isOnDisable) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Refresh passes true, so redrawing the button does not erase the player's choice; a press
    // passes false and clears both flags.
    if (!isOnDisable && preBoosterIndex >= 0 && preBoosterIndex < PlayerDataManager::PreBoosterSlots) {
        player->runPreBooster[static_cast<std::size_t>(preBoosterIndex)] = false;
        player->markPreBooster[static_cast<std::size_t>(preBoosterIndex)] = false;
    }
    SetActive(selectEffect, false);
    onSelect = false;
    if (OwnedCount() > 0) SetActive(buttonNumberObj, true);
    UpdateTextBoosterCount();
}

namespace {
// How a pre-level booster bought with coins reads in the coin spend.
const char* CoinConsumedText(Booster::BoosterType type) {
    switch (type) {
        case Booster::BoosterType::PreHBomb:
            return "Pre Booster : HV Bomb";
        case Booster::BoosterType::PrePlusMove:
            return "Pre Booster : Move+3";
        case Booster::BoosterType::PreSimpleBomb:
            return "Pre Booster : Bomb";
        default:
            return "";
    }
}
}  // namespace

// A purchase falls through to the toggle at the end, so a single press can both buy a booster and
// mark it.
void PreBooster::UseBooster(bool) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (OwnedCount() == 0) {
        AppEventDataManager* captures = AppEventDataManager::Instance();
        // At a price of 3, a player with 2 coins gets the coin shop and nothing is bought or
        // marked, while exactly 3 coins are enough.
        if (player->Coin < PriceCoin) {
            if (FBAppEvent_PayData* pay = captures->GetData<FBAppEvent_PayData>())
                pay->SetOrigin(AppEventUtil::ePayOrigin::LOBBY_LEVEL_POPUP);
            AppEventManager::m_TempBox.coinCategory = AppEventManager::CoinCategory::PreBooster;
            AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
            PopupManager::Instance()->OpenPopupShopCoin();
            return;
        }
        AppEventManager* events = AppEventManager::Instance();
        // The record is filled before the send below, which takes no arguments of its own.
        if (FBAppEvent_ConsumeData* consume = captures->GetData<FBAppEvent_ConsumeData>()) {
            consume->SetData();
            consume->SetAmt(PriceCoin);
            consume->SetOrigin(AppEventUtil::eConsumeOrigin::LOBBY_LEVEL_POPUP);
        }
        events->SendFirebaseAppEvent_Consume();
        const std::string name = AppEventCommonParameters::GetBoosterName(boosterType);
        if (FBAppEvent_LvFinishData* finish = captures->GetData<FBAppEvent_LvFinishData>())
            finish->AddPurchaseProduct(name, 1);
        // Kept because the coin event reports the balance on both sides of the purchase, for
        // example 10 and 7 at a price of 3.
        const int before = player->Coin;
        player->DecreaseCoin(PriceCoin);
        const int index = static_cast<int>(boosterType);
        if (index >= 0 && index < PlayerDataManager::BoosterKinds) {
            // This branch runs only with none owned, so the stored count becomes 1; it is saved at
            // once.
            player->BoosterCount[static_cast<std::size_t>(index)] = OwnedCount() + 1;
            player->SaveBoosterData();
        }
        const MapData* level = MapData::main.get();
        events->SendAppEventPreBoosterPurchased(level ? level->gid : 0, name);
        events->SendAppEventCoinConsumed(PriceCoin, -1, before, player->Coin, AppEventManager::CoinCategory::PreBooster,
                                         CoinConsumedText(boosterType), 0);
    }
    if (onSelect) {
        UnMarkBooster(false);
    } else {
        SoundSFX::Play(SFXIndex::GameItemButtonClickCandyBomb);
        MarkBooster();
    }
}

// Keeps the price and the count badge from showing together. With none owned the price shows; with
// 2 owned the badge shows while unselected, and neither shows while selected.
void PreBooster::UpdateTextBoosterCount() {
    Booster::UpdateTextBoosterCount();
    if (OwnedCount() > 0) {
        SetActive(priceObj, false);
        SetActive(buttonNumberObj, !onSelect);
    } else {
        SetActive(priceObj, true);
        SetActive(buttonNumberObj, false);
    }
    SetActive(buttonBuy, false);
}

void PreBooster::UpdatTextBoosterCountZero() {
    Booster::UpdatTextBoosterCountZero();
    SetActive(priceObj, false);
    SetActive(buttonAdObj, false);
}
