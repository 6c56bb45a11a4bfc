/*
 * Offers a lost game more moves, for coins through OnEventOK or for an advert through OnPressAD,
 * and both end in SuccessBuyMove. Start settles which buttons appear, slides the panel in and
 * fills the goal list from the level and the running game. The two button handlers check
 * CanContinue again, so a shuffle-limit loss can't be continued even if a press gets through. A
 * successful continue clears the close callback before the popup ends, so the loss handling
 * attached to it doesn't run.
 */
#include "screens/PopupGameOver.h"

#include <array>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/MapData.h"
#include "play/Booster.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "player/ServerDataTable.h"
#include "screens/CollectBlockByGameOver.h"
#include "screens/ItemsShopCoinPackage.h"
#include "screens/PopupShopCoin.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_ADEndData.h"
#include "services/FBAppEvent_ConsumeData.h"
#include "services/FBAppEvent_LvFinishData.h"
#include "services/FBAppEvent_PayData.h"
#include "ui/PopupManager.h"
#include "ui/ResourceSprites.h"
#include "ui/UIManager.h"

namespace {
// Gives 0 when no level is loaded, which also keeps the advert offer off, as that needs level 150
// or above.
int LevelId() {
    const MapData* level = MapData::main.get();
    return level ? level->gid : 0;
}
}  // namespace

// Without a running game the answer is yes, so callers must still test GameMain::main themselves.
bool PopupGameOver::CanContinue() {
    const GameMain* game = GameMain::main.get();
    return !game || game->failReason != GameFailResultReason::ShuffleLimit;
}

// The advert needs the collect-info kind, no advert move taken yet in this game, a player who has
// never paid, and level 150 or above. For example, a non-payer on level 150 is offered it once;
// after OnPressAD sets alredyGetMoveByAD, the next loss in that game offers coins only.
bool PopupGameOver::OffersAdvert(PopupType kind) {
    const GameMain* game = GameMain::main.get();
    return kind == PopupType::PopupGameOverCollectInfo && !(game && game->alredyGetMoveByAD) &&
           PlayerDataManager::Instance()->PayCount == 0 && LevelId() >= 150;
}

void PopupGameOver::SoundPlayShow() {
    SoundSFX::Play(SFXIndex::PopupOpenEffectSlide);
}

void PopupGameOver::Start() {
    Popup::Start();
    // A square screen counts as portrait, since the height must be strictly smaller.
    const bool landscape = engine::Screen::height() < engine::Screen::width();
    if (engine::RectTransform* back = BGRectTransform.get()) {
        resizePosMin = back->offsetMin();
        resizePosMax = back->offsetMax();
        // Opposite signs keep the panel centred: landscape pulls both side edges in by 128,
        // portrait pushes both out by 40.
        resizePosMin.x = landscape ? 128 : -40;
        resizePosMax.x = landscape ? -128 : 40;
        back->SetOffsetMin(resizePosMin);
        back->SetOffsetMax(resizePosMax);
        if (PosButtonCancel)
            PosButtonCancel->SetAnchoredPosition(landscape ? engine::Vector2{-23, -18} : engine::Vector2{-80, -14});
    }
    const GameMain* game = GameMain::main.get();
    const PopupType kind = game ? game->GetGameOverPoupupType() : PopupType::PopupGameOver;
    const bool advert = CanContinue() && OffersAdvert(kind);
    if (ObjButtonAD) ObjButtonAD->SetActive(advert);
    if (ObjNormalButton) {
        // With no advert button beside it, the coin button moves to the middle and keeps its
        // height.
        if (!advert) {
            engine::Transform* t = ObjNormalButton->transform();
            t->SetLocalPosition({0, t->localPosition().y, t->localPosition().z});
        }
        // After a shuffle-limit loss the board has no move: bought moves would be lost at once.
        ObjNormalButton->SetActive(CanContinue());
    }
    if (PosButtonCancel) PosButtonCancel->gameObject()->SetActive(true);

    if (engine::GameObject* body = ObjectMainView.get()) {
        engine::Transform* t = body->transform();
        // Starts below the screen: a height of 1920 gives -(960) - 150 = -1110. It comes to rest
        // at 0 in landscape and at 188 in portrait.
        t->SetLocalPosition({0, static_cast<float>(-(engine::Screen::height() / 2) - 150), 0});
        // The tween callback may run after the popup is gone, so it holds a Ref and tests it.
        engine::Ref<PopupGameOver> self = this;
        engine::TransformTweens::DOLocalMoveY(t, landscape ? 0.0f : 188.0f, tweenValueInTime)
            ->SetEase(engine::Ease::OutCubic)
            ->OnComplete([self] {
                if (self) self->tweeningCompleted = true;
            });
    }
    BuildGoalList();
    UIManager::Instance()->SetCoinCurrencyMenuLayer(true);
    if (TextCostValue) TextCostValue->SetText(std::to_string(ServerDataTable::PRICE_COIN_CONTINUE_GAME));
    // The offer is created under the popup's parent, not under the popup, so without a parent it
    // is left out.
    if (!PrefabBundlePack.empty() && transform()->parent())
        if (engine::GameObject* pack = engine::TemplateRegistry::Instantiate(PrefabBundlePack, transform()->parent())) {
            objBundlePack = pack;
            // Beside the popup and beneath it: while the popup slides in, its buttons stay on top.
            pack->transform()->SetSiblingIndex(transform()->GetSiblingIndex());
            if (auto* row = pack->GetComponentInChildren<ItemsShopCoinPackage>())
                row->SetData(PopupShopCoin::GetShopCoinPackageDataGameResult(), kBundleProduct,
                             PopupShopCoin::CoinShopType::GameOver, AppEventManager::PurchaseTypeOfPopup::GameOver);
            pack->transform()->SetLocalPosition({0, -250, 0});
            engine::TransformTweens::DOLocalMoveY(pack->transform(), 0, 0.6f)
                ->SetEase(engine::Ease::InOutBack)
                ->SetDelay(0.3f);
        }
}

// The offer is a sibling of the popup, so it doesn't go away with the popup's own children and has
// to be destroyed here.
void PopupGameOver::OnDestroy() {
    if (objBundlePack) engine::Object::Destroy(objBundlePack.get());
}

void PopupGameOver::BuildGoalList() {
    engine::Transform* list = TargetList.get();
    const MapData* level = MapData::main.get();
    const GameMain* game = GameMain::main.get();
    if (!list || !level || !game || PrefabCollect.empty()) return;
    // The collect-info kind lists finished goals too; the plain kind lists just those with
    // something left. With 10 of 10 collected, a goal has left = 0 and appears in the first kind
    // alone.
    const bool everyGoal = game->GetGameOverPoupupType() == PopupType::PopupGameOverCollectInfo;
    // The goals the panel shows, whatever widgets the panel has.
    for (const MapDataCollectBlock& goal : level->collectBlocks) {
        const CollectBlockType kind = goal.GetCollectBlockType();
        if (goal.blockType.empty() || goal.count <= 0 || kind == CollectBlockType::Null) continue;
        // The game's counters are indexed by the block kind, so the Null kind has to be filtered
        // out before this read.
        const int left = game->countOfEachTargetCount[static_cast<std::size_t>(kind)];
        if (!everyGoal && left <= 0) continue;
        engine::GameObject* object = engine::TemplateRegistry::Instantiate(PrefabCollect, list);
        if (!object) continue;
        auto* widget = object->GetComponent<CollectBlockByGameOver>();
        if (!widget) {
            engine::Object::Destroy(object);
            continue;
        }
        if (auto sprite = ResourceSprites::Load(CPanelGameUI::GetCollectIconNormalBlockName(goal.blockType)))
            widget->SetData(kind, left, goal.count, std::move(sprite));
    }
}

// Shared end of both continue paths. The counter is raised here, after OnEventOK has sent its
// events, so a first coin purchase is reported with the count from before it.
void PopupGameOver::SuccessBuyMove(int moves) {
    if (CPanelGameUI* panel = CPanelGameUI::Instance())
        panel->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moves, true);
    ++AppEventManager::m_TempBox.gameContinueCount;
    // Must be cleared before the popup ends, or the opener's close handling would treat the
    // continued game as lost.
    eventClose = nullptr;
    // The qualified call picks the base version; a plain OnEventOK() would come back to the
    // purchase code and charge again.
    Popup::OnEventOK();
}

void PopupGameOver::OnEventOK() {
    if (!CanContinue()) return;
    const int price = ServerDataTable::PRICE_COIN_CONTINUE_GAME;
    PlayerDataManager* player = PlayerDataManager::Instance();
    AppEventDataManager* captures = AppEventDataManager::Instance();
    AppEventTempBox& record = AppEventManager::m_TempBox;
    // Having exactly the price is enough. With too few coins nothing is charged and this popup
    // stays open beneath the shop, so the player can press again after buying coins.
    if (player->Coin < price) {
        if (FBAppEvent_PayData* pay = captures->GetData<FBAppEvent_PayData>())
            pay->SetOrigin(AppEventUtil::ePayOrigin::INGAME_MORE_MOVE);
        record.coinCategory = AppEventManager::CoinCategory::Move;
        record.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
        PopupManager::Instance()->OpenPopupShopCoin();
        return;
    }
    const GameMain* game = GameMain::main.get();
    // Goals and moves are read before the purchase goes through, so the events describe the board
    // at the moment of the loss.
    const std::string goals = game ? game->GetGoalCount() : std::string();
    const int movesLeft = game ? game->moveCount : 0;
    AppEventManager* events = AppEventManager::Instance();
    if (FBAppEvent_ConsumeData* consume = captures->GetData<FBAppEvent_ConsumeData>()) {
        consume->SetData();
        consume->SetAmt(price);
        consume->SetOrigin(AppEventUtil::eConsumeOrigin::INGAME_MORE_MOVE);
        consume->SetGoalLeft(goals);
        consume->SetMoveLeft(movesLeft);
    }
    events->SendFirebaseAppEvent_Consume();
    // The later events need both balances: with 12 coins and a price of 9 they carry 12 before and
    // 3 after.
    const int before = player->Coin;
    player->DecreaseCoin(price);
    record.isPurchaseInGameOver = true;
    record.listUsedBoosterOrder.push_back(Booster::BoosterType::Move5);
    // Stands in when no game is running, so the events still get a non-empty list; it is static,
    // so the span always points at live storage.
    static const std::array<int, 1> kNoGoals{0};
    std::span<const int> counts = kNoGoals;
    if (game) counts = game->countOfEachTargetCount;
    events->SendAppEventMovePackPurchased(Booster::BoosterType::Move5, LevelId(), price, record.gameContinueCount,
                                          before, player->Coin, counts);
    events->SendAppEventCoinConsumed(price, LevelId(), before, player->Coin, AppEventManager::CoinCategory::Move,
                                     "5 Moves for 9 Coins", 0);
    const MapData* level = MapData::main.get();
    events->SendAppEventInGameItemUsed(LevelId(), price, 0, Booster::BoosterType::Move5, level ? level->moveCount : 0,
                                       movesLeft, counts);
    if (FBAppEvent_LvFinishData* finish = captures->GetData<FBAppEvent_LvFinishData>()) {
        finish->AddPurchaseProduct("Move5", 5);
        finish->BuyMove();
    }
    UIManager* ui = UIManager::Instance();
    ui->HideCoinCurrentMenuLayer();
    ui->HideLoading();
    SuccessBuyMove(5);
}

void PopupGameOver::OnPressAD() {
    if (!CanContinue()) return;
    engine::Ref<PopupGameOver> self = this;
    // HideLoading runs whatever the result, while the reward needs both a success and a popup that
    // still exists.
    AdNetworkManager::Instance()->ShowRewardAVIAd([self](bool success) {
        UIManager::Instance()->HideLoading();
        PopupGameOver* popup = self.get();
        if (!success || !popup) return;
        AppEventDataManager* captures = AppEventDataManager::Instance();
        FBAppEvent_ADEndData* advert = captures->GetData<FBAppEvent_ADEndData>();
        if (advert) advert->SetCapture();
        // Set before the popup ends, so that a later loss in the same game finds the advert
        // already used.
        if (GameMain* game = GameMain::main.get()) game->alredyGetMoveByAD = true;
        // This ends the popup, so the reporting below uses only the managers and the pointer
        // fetched beforehand, not the popup.
        popup->SuccessBuyMove(3);
        AppEventManager* events = AppEventManager::Instance();
        events->SendAppEventAdCompleteSimple(AppEventManager::AdAccessedBy::Game_Continue, AdRewardType::ETC, 3,
                                             ServerItemIndex::None);
        if (FBAppEvent_LvFinishData* finish = captures->GetData<FBAppEvent_LvFinishData>()) finish->BuyMoveForAd();
        if (advert) {
            advert->SetZirevu(0, PlayerDataManager::Instance()->Coin);
            advert->SetADType(AppEventUtil::eADType::REWARD_MOVE);
        }
        events->SendFirebaseAppEvent_ADEnd();
    });
}
