/*
 * SetPopupData notes the level, the need and the starting lives, and OnEventClose reports them
 * together with what the player did. Buying and the advert both change the lives first and then go
 * through CloseAfterFlyIn, which freezes the displayed count, plays the effect and closes the
 * popup. LateUpdate keeps the labels current while no hold is set.
 */
#include "screens/PopupShopLife.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/SceneControlManager.h"
#include "level/QbUtils.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

void PopupShopLife::SetPopupData(int level, bool need) {
    if (txtCoinBuyLife) txtCoinBuyLife->SetText(QbUtils::GetCurrencyNumberString(coinForBuyLife));
    if (goAdsForLife) goAdsForLife->SetActive(PlayerDataManager::Instance()->AbleLifeAdsShow());
    gid = level;
    needLife = need;
    beforeLife = PlayerDataManager::Instance()->Life;
    userAction = UserActionLifeStore::ClosePopup;
}

void PopupShopLife::Start() {
    Popup::Start();
    UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
}

void PopupShopLife::LateUpdate() {
    // During the hold the labels keep their old values, so the new count is not shown ahead of the
    // animation.
    if (UIManager::holdOnUpdateLife) return;
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (txtLifeChargeTime) {
        const std::string charge = player->GetLifeChargeTime();
        // The text is set only when it differs, which spares the label a rewrite on each frame.
        if (txtLifeChargeTime->text() != charge) txtLifeChargeTime->SetText(charge);
    }
    if (txtNowLife) {
        const std::string lives = QbUtils::GetCurrencyNumberString(player->Life);
        if (txtNowLife->text() != lives) txtNowLife->SetText(lives);
    }
}

void PopupShopLife::OnEventButtonBuyLife() {
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Exactly 15 coins are enough and leave 0; with 14 the player is led to the coin shop instead.
    if (player->Coin < coinForBuyLife) {
        UIManager::Instance()->LifeBuyCloseEventAfterShopCoinButtonPress();
        return;
    }
    if (player->Life > 4) return;
    const int before = player->Coin;
    // Sent before the purchase is applied, because the number of lives gained is MaxLIfe minus the
    // current lives and would be 0 after SetMaxLife.
    AppEventManager::Instance()->SendAppEventCoinConsumed(coinForBuyLife, -1, before, before - coinForBuyLife,
                                                          AppEventManager::CoinCategory::Life, "Life",
                                                          PlayerDataManager::MaxLIfe - player->Life);
    userAction = UserActionLifeStore::LifePurchase;
    player->DecreaseCoin(coinForBuyLife);
    player->SetMaxLife();
    CloseAfterFlyIn(goBuyForLife.get(), {-205, 0});
}

void PopupShopLife::OnEventButtonAdsForLife() {
    engine::Ref<PopupShopLife> self(this);
    AdNetworkManager::Instance()->ShowRewardAVIAd([self](bool success) {
        if (self) self->OnAdsForLifeWatched(success);
    });
}

void PopupShopLife::OnAdsForLifeWatched(bool success) {
    UIManager::Instance()->HideLoading();
    if (!success) return;
    AppEventManager::Instance()->SendAppEventAdCompleteSimple(AppEventManager::AdAccessedBy::Life_Store,
                                                              AdRewardType::Life, 1, ServerItemIndex::None);
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Restarts the wait for the next advert. A failed advert returns earlier and leaves that wait
    // alone.
    player->SetLifeAdsShowTime();
    player->IncreaseLife();
    userAction = UserActionLifeStore::LifeAD;
    CloseAfterFlyIn(goAdsForLife.get(), {-140, 0});
}

void PopupShopLife::CloseAfterFlyIn(engine::GameObject* from, engine::Vector2 offset) {
    // Set in the same call that changed the lives, before the next LateUpdate can show them.
    UIManager::holdOnUpdateLife = true;
    engine::Ref<PopupShopLife> self(this);
    UIManager* ui = UIManager::Instance();
    // The routine runs on the UI manager, not on this popup, and the callback tests the Ref in
    // case the popup is gone by then.
    ui->StartRoutine(ui->WaitShowGetLifeEffect(from ? from->transform() : transform(), offset, [self] {
        if (self) self->OnEventClose();
    }));
}

void PopupShopLife::OnEventClose() {
    // The fly-in's end and the close button may both ask; the shop closes once.
    if (closed_) return;
    closed_ = true;
    if (!SceneControlManager::IsCurrentSceneType(SceneType::Lobby)) UIManager::Instance()->HideCoinCurrentMenuLayer();
    // userAction is still ClosePopup here when neither a purchase nor an advert went through.
    AppEventManager::Instance()->SendAppEventLifeStoreAction(gid, needLife, beforeLife, userAction);
    Popup::OnEventClose();
}
