/*
 * Gathers the values shared by the shops' analytics and passes them to AppEventManager. Two clocks
 * are used: button, cancel and confirm events count from the funnel mark in m_TempBox, while
 * conversion events count from the popup's own opening time. The step belongs to the calling
 * popup; only a cancel changes it here.
 */
#include "screens/ShopEvents.h"

#include "engine/io/Clock.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventTempBox.h"

// Both conditions matter: a level still held by MapData outside the play scene is not reported.
int ShopEvents::LevelId() {
    if (!SceneControlManager::IsCurrentSceneType(SceneType::Game) || !MapData::main) return -1;
    return MapData::main->gid;
}

// The cast drops the fraction, so 12.9 seconds count as 12.
int ShopEvents::SecondsSince(const engine::DateTime& opened) {
    return static_cast<int>((engine::Clock::Now() - opened).TotalSeconds());
}

int ShopEvents::FunnelSeconds() {
    return SecondsSince(AppEventManager::m_TempBox.PurchaseFunnelStepElapsedTime);
}

void ShopEvents::ButtonClicked(PopupKind kind, int position, float price) {
    AppEventManager::Instance()->SendAppEventPurchaseFunnelButtonClicked(kind, position, price, FunnelSeconds());
}

// The step is the caller's own variable. After a cancel, Closed will report ClickedPurchaseButton
// unless the caller moves the step on again.
void ShopEvents::Canceled(PopupKind kind, int position, float price, Step& step) {
    AppEventManager::Instance()->SendAppEventPurchaseFunnelCanceled(kind, position, price, FunnelSeconds());
    step = Step::ClickedPurchaseButton;
}

void ShopEvents::Conversion(PopupKind kind, Step step, int before, int position, float price,
                            const engine::DateTime& opened) {
    AppEventManager::Instance()->SendAppEventPurchaseFunnelConversionRate(kind, step, before, position, price,
                                                                          SecondsSince(opened));
}

// A popup whose step is Purchased sends nothing here, which keeps the conversion from being
// counted twice.
void ShopEvents::Closed(PopupKind kind, Step step, int position, float price, const engine::DateTime& opened) {
    if (step != Step::Purchased) Conversion(kind, step, PlayerDataManager::Instance()->Coin, position, price, opened);
}

// Call this after the coins are granted and before the payment is recorded. The balance afterwards
// is read from the player: with 10 coins before and a gain of 20, Coin should already be 30. The
// first-purchase event depends on IsPayUser still being false, and it alone uses iid.
void ShopEvents::Paid(PopupKind kind, int before, int gain, int position, float price, int iid) {
    AppEventManager* events = AppEventManager::Instance();
    PlayerDataManager* player = PlayerDataManager::Instance();
    const int gid = LevelId();
    events->SendAppEventCoinPurchased(gid, before, player->Coin, gain, position, price);
    events->SendAppEventPurchased(gid, before, gain, position, price);
    events->SendAppEventCoinEarned(gid, before, gain, player->Coin,
                                   AppEventManager::ItemEarnedBy::Purchased_with_Real_Money);
    if (!player->IsPayUser()) events->SendAppEventFirstTimePurchase(gid, before, gain, position, price, iid);
    events->SendAppEventPurchaseFunnelConfirmed(kind, before, position, price, FunnelSeconds());
}
