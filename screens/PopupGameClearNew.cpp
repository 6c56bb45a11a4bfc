/*
 * Shows the result of a won level, offers a step package and reports how the player left. Receive
 * fills in level, score and stars and resets the closing state; Start adds the offer. The OK
 * button and the close path share a flag, so that the cleared event goes out from only one of
 * them. The closing action is kept in the event manager's temp box, where it begins as Close.
 */
#include "screens/PopupGameClearNew.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/StringUtil.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "player/AdNetworkManager.h"
#include "player/IRVManager.h"
#include "player/PlayerDataManager.h"
#include "screens/ItemsShopCoinPackage.h"
#include "screens/PopupClearNewAnimationEvent_Star.h"
#include "screens/ShopPurchase.h"
#include "ui/UIManager.h"

void PopupGameClearNew::Receive(const PopupRequest& request) {
    accessedBy = AppEventManager::m_TempBox.adAccessedBy;
    SetPopupLevelSuccess(request.score, request.level, request.stars);
}

void PopupGameClearNew::SetPopupLevelSuccess(int score, int level, int starCount) {
    // Three stars fire the trigger "star_3"; the animator needs a trigger of that name for each
    // star count.
    if (_starAnimator) _starAnimator->SetTrigger(StringUtil::Format("star_{0}", {starCount}));
    closedByNext_ = false;
    AppEventManager::m_TempBox.stageClearedPopupClosedAction = AppEventManager::StageClearPopupClosedAction::Close;
    UIManager::Instance()->HideCoinCurrentMenuLayer();
    if (TextLevel) TextLevel->SetText(StringUtil::Format("Level {0}", {level}));
    if (TextScore) TextScore->SetText(QbUtils::GetCurrencyNumberString(score));
    _curEpisode = MapData::GetEpsidoeNoByLevel(level);
    // The player's total is expected to include this clear already: with 20 stars in the episode
    // and 3 just won, the lamp starts at 17 and climbs from there.
    _totalStarCount = PlayerDataManager::Instance()->GetEpidoseStarCount(_curEpisode);
    if (PopupClearNewAnimationEvent_Star* star = ClearStarAnimation.get()) {
        star->_totalStarCount = _totalStarCount;
        star->_prevTotalStarCount = _totalStarCount - starCount;
        star->UpdateUI();
    }
}

void PopupGameClearNew::Start() {
    Popup::Start();
    ShowStepSale();
}

void PopupGameClearNew::OnEnable() {
    transform()->SetLocalScale({1, 1, 1});
    Popup::OnEnable();
}

void PopupGameClearNew::OnDisable() {
    engine::SoundManager::Stop(GameClearLoopSound);
    // The handle is cleared so that a later disable does not stop a sound that is no longer this
    // popup's.
    GameClearLoopSound = {};
}

void PopupGameClearNew::OnEventOK() {
    Popup::OnEventOK();
    closedByNext_ = true;
    using Action = AppEventManager::StageClearPopupClosedAction;
    Action& action = AppEventManager::m_TempBox.stageClearedPopupClosedAction;
    // An invitation noted earlier is kept; any other action becomes Next. This comes before the
    // event is sent, so the temp box is up to date by then.
    if (action != Action::Invite) action = Action::Next;
    AppEventManager::Instance()->SendAppEventPopupLevelCleared();
    UIManager::Instance()->HideCoinCurrentMenuLayer();
}

void PopupGameClearNew::OnEventClose() {
    Popup::OnEventClose();
    // After OK the event has already been sent, so only a plain close sends it here. The advert
    // call below runs in both cases.
    if (!closedByNext_) AppEventManager::Instance()->SendAppEventPopupLevelCleared();
    UIManager::Instance()->HideCoinCurrentMenuLayer();
    AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(AppEventManager::AdAccessedBy::Game_Clear, false);
}

void PopupGameClearNew::ShowStepSale() {
    engine::GameObject* sale = packageBehavior.get();
    if (!sale) return;
    auto* row = sale->GetComponentInChildren<ItemsShopCoinPackage>();
    // The offer appears only if its row exists, the network is verified and the store is ready;
    // otherwise the whole object is hidden.
    const bool shown = row && IRVManager::CurrentNetStatus() == engine::ReachabilityStatus::NetVerified &&
                       ShopPurchase::IsStoreReady();
    sale->SetActive(shown);
    if (!shown) return;
    // A stored index beyond the table stays on the last tier, so 7 becomes 4. The same tier is
    // added to the first product number, so the five products must be consecutive and in the
    // table's order.
    const int tier = std::clamp(PlayerDataManager::Instance()->StepPackageIndex, 0, 4);
    row->SetData(shopCoinPackageData()[static_cast<std::size_t>(tier)], kStepPackageProduct + tier,
                 PopupShopCoin::CoinShopType::StepSalePackage, AppEventManager::PurchaseTypeOfPopup::StepSalePackage);
}

const std::array<ShopCoinPackageData, 5>& PopupGameClearNew::shopCoinPackageData() {
    // The arguments are counts in the order hammer, horizontal, vertical, candy pack: (2, 1, 1, 1)
    // gives two hammers and one of each other booster.
    auto boosters = [](int hammer, int hBomb, int vBomb, int candyPack) {
        return std::vector<RewardItemData>{{ServerItemIndex::BoosterHammer, hammer},
                                           {ServerItemIndex::BoosterHBomb, hBomb},
                                           {ServerItemIndex::BoosterVBomb, vBomb},
                                           {ServerItemIndex::BoosterCandyPack, candyPack}};
    };
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const std::array<ShopCoinPackageData, 5> tiers = {
        ShopCoinPackageData("80% sale", 10, 2.99f, boosters(1, 1, 1, 1)),
        ShopCoinPackageData("70% sale", 30, 4.99f, boosters(2, 1, 1, 1)),
        ShopCoinPackageData("70% sale", 70, 9.99f, boosters(1, 2, 2, 1)),
        ShopCoinPackageData("70% sale", 110, 12.99f, boosters(1, 1, 1, 2)),
        ShopCoinPackageData("70% sale", 150, 19.99f, boosters(2, 2, 2, 2))};
    return tiers;
}
