#include "play/PreBooster.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "frame/SoundSFX.h"
#include "player/PlayerDataManager.h"
#include "ui/PopupManager.h"

void PreBooster::Caching() {
    Booster::Caching();
    if (priceObj) return;
    if (engine::Transform* buy = transform()->Find("Button_buy_bg")) buy->gameObject()->SetActive(false);
    engine::Transform* price = transform()->Find("PriceSetForPreBooster");
    if (!price) return;
    price->gameObject()->SetActive(false);
    priceObj = price->gameObject();
}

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

void PreBooster::SetLockImage() {
    Booster::SetLockImage();
    SetActive(buttonNumberObj, false);
    SetActive(buttonAdObj, false);
    SetActive(priceObj, false);
}

void PreBooster::Refresh() {
    SetLockImage();
    const PlayerDataManager* player = PlayerDataManager::Instance();
    const bool marked = preBoosterIndex >= 0 && preBoosterIndex < PlayerDataManager::PreBoosterSlots &&
                        player->markPreBooster[static_cast<std::size_t>(preBoosterIndex)];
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
    onSelect = true;
    SetActive(buttonBuy, false);
    SetActive(buttonNumberObj, false);
    UpdateTextBoosterCount();
}

void PreBooster::UnMarkBooster(bool isOnDisable) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (!isOnDisable && preBoosterIndex >= 0 && preBoosterIndex < PlayerDataManager::PreBoosterSlots) {
        player->runPreBooster[static_cast<std::size_t>(preBoosterIndex)] = false;
        player->markPreBooster[static_cast<std::size_t>(preBoosterIndex)] = false;
    }
    SetActive(selectEffect, false);
    onSelect = false;
    if (OwnedCount() > 0) SetActive(buttonNumberObj, true);
    UpdateTextBoosterCount();
}

void PreBooster::UseBooster(bool) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (OwnedCount() == 0) {
        if (player->Coin < PriceCoin) {
            PopupManager::Instance()->OpenPopupShopCoin();
            return;
        }
        player->DecreaseCoin(PriceCoin);
        const int index = static_cast<int>(boosterType);
        if (index >= 0 && index < PlayerDataManager::BoosterKinds) {
            player->BoosterCount[static_cast<std::size_t>(index)] = OwnedCount() + 1;
            player->SaveBoosterData();
        }
    }
    if (onSelect) {
        UnMarkBooster(false);
    } else {
        SoundSFX::Play(SFXIndex::GameItemButtonClickCandyBomb);
        MarkBooster();
    }
}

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
