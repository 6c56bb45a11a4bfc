#include "screens/PopupGameOver.h"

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
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "ui/PopupManager.h"
#include "ui/ResourceSprites.h"
#include "ui/UIManager.h"

namespace {
int LevelId() {
    const MapData* level = MapData::main.get();
    return level ? level->gid : 0;
}
}  // namespace

bool PopupGameOver::CanContinue() {
    const GameMain* game = GameMain::main.get();
    return !game || game->failReason != GameFailResultReason::ShuffleLimit;
}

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
    const bool landscape = engine::Screen::height() < engine::Screen::width();
    if (engine::RectTransform* back = BGRectTransform.get()) {
        resizePosMin = back->offsetMin();
        resizePosMax = back->offsetMax();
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
        t->SetLocalPosition({0, static_cast<float>(-(engine::Screen::height() / 2) - 150), 0});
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
    if (!PrefabBundlePack.empty() && transform()->parent())
        if (engine::GameObject* pack = engine::TemplateRegistry::Instantiate(PrefabBundlePack, transform()->parent())) {
            objBundlePack = pack;
            pack->transform()->SetLocalPosition({0, -250, 0});
            engine::TransformTweens::DOLocalMoveY(pack->transform(), 0, 0.6f)
                ->SetEase(engine::Ease::InOutBack)
                ->SetDelay(0.3f);
        }
}

void PopupGameOver::OnDestroy() {
    if (objBundlePack) engine::Object::Destroy(objBundlePack.get());
}

void PopupGameOver::BuildGoalList() {
    engine::Transform* list = TargetList.get();
    const MapData* level = MapData::main.get();
    const GameMain* game = GameMain::main.get();
    if (!list || !level || !game || PrefabCollect.empty()) return;
    const bool everyGoal = game->GetGameOverPoupupType() == PopupType::PopupGameOverCollectInfo;
    // The goals the panel shows, whatever widgets the panel has.
    for (const MapDataCollectBlock& goal : level->collectBlocks) {
        const CollectBlockType kind = goal.GetCollectBlockType();
        if (goal.blockType.empty() || goal.count <= 0 || kind == CollectBlockType::Null) continue;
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

void PopupGameOver::SuccessBuyMove(int moves) {
    if (CPanelGameUI* panel = CPanelGameUI::Instance())
        panel->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moves, true);
    ++AppEventManager::m_TempBox.gameContinueCount;
    eventClose = nullptr;
    Popup::OnEventOK();
}

void PopupGameOver::OnEventOK() {
    if (!CanContinue()) return;
    const int price = ServerDataTable::PRICE_COIN_CONTINUE_GAME;
    PlayerDataManager* player = PlayerDataManager::Instance();
    if (player->Coin < price) {
        AppEventManager::m_TempBox.adAccessedBy = AppEventManager::AdAccessedBy::Coin_Store_Automatic_Popup;
        PopupManager::Instance()->OpenPopupShopCoin();
        return;
    }
    const int before = player->Coin;
    player->DecreaseCoin(price);
    AppEventManager::m_TempBox.listUsedBoosterOrder.push_back(Booster::BoosterType::Move5);
    AppEventManager* events = AppEventManager::Instance();
    const GameMain* game = GameMain::main.get();
    const std::string goals = game ? game->GetGoalCount() : std::string();
    events->SendAppEventMovePackPurchased(LevelId(), price, AppEventManager::m_TempBox.gameContinueCount, before,
                                          player->Coin, goals);
    events->SendAppEventCoinConsumed(LevelId(), before, player->Coin, "Move", "5 Moves for 9 Coins");
    UIManager* ui = UIManager::Instance();
    ui->HideCoinCurrentMenuLayer();
    ui->HideLoading();
    SuccessBuyMove(5);
}

void PopupGameOver::OnPressAD() {
    if (!CanContinue()) return;
    engine::Ref<PopupGameOver> self = this;
    AdNetworkManager::Instance()->ShowRewardAVIAd([self](bool success) {
        UIManager::Instance()->HideLoading();
        PopupGameOver* popup = self.get();
        if (!success || !popup) return;
        if (GameMain* game = GameMain::main.get()) game->alredyGetMoveByAD = true;
        popup->SuccessBuyMove(3);
    });
}
