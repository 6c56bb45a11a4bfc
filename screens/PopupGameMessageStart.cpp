/*
 * Adds the goal list and the optional advert button to the sliding banner. Start lets the base
 * class begin the slide, then decides on the button and fills the list from the loaded level. A
 * press leads through the advert callback to OnRewardAdvertResult, which reports the advert, sets
 * the flag shared with GameMain and sends the banner away early if it is resting.
 */
#include "screens/PopupGameMessageStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "level/MapData.h"
#include "play/CPanelGameUI.h"
#include "play/InGameUICollectBlock.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "services/AppEventDataManager.h"
#include "services/AppEventManager.h"
#include "services/AppEventUtil.h"
#include "services/FBAppEvent_ADEndData.h"
#include "services/FBAppEvent_LvFinishData.h"
#include "ui/ResourceSprites.h"
#include "ui/UIManager.h"
#include "ui/UISceneLoading.h"

// All four conditions must hold: with one failure, no payment and level 150 as the current level
// the button is offered, while level 149 or a replay of an older level gets none.
bool PopupGameMessageStart::OffersAdvert(int lastLevelStreakFailCount, int payCount, int gid, int currentLevelNo) {
    return lastLevelStreakFailCount >= 1 && payCount == 0 && gid >= 150 && gid == currentLevelNo;
}

void PopupGameMessageStart::Start() {
    PopupGameMessage::Start();
    // This is a reference to GameMain::movesByAdvert, so the reset also clears a reward left from
    // an earlier level start.
    GetMoveCountByAD = false;
    if (ObjAddMoveCountByAD) {
        ObjAddMoveCountByAD->SetActive(false);
        PlayerDataManager* player = PlayerDataManager::Instance();
        const MapData* level = MapData::main.get();
        if (level &&
            OffersAdvert(player->lastLevelStreakFailCount, player->PayCount, level->gid, player->CurrentLevelNo)) {
            ObjAddMoveCountByAD->SetActive(true);
            // Doubles the default rest from 2 to 4 seconds. The show routine is already running,
            // but it reads this value only after the slide-in, so the change still counts.
            tweenValueShowingTime += 2.0f;
            engine::Transform* button = ObjAddMoveCountByAD->transform();
            const float templateY = button->localPosition().y;
            button->SetLocalPosition({0, -22, 0});
            // The delay adds the loading fade to the slide-in time, so the button starts to move
            // about when the banner comes to rest.
            engine::TransformTweens::DOLocalMoveY(button, templateY, 0.5f)
                ->SetEase(engine::Ease::InOutBack)
                ->SetDelay(tweenValueInTime + UISceneLoading::FadeOutDefaultTimes);
        }
    }
    BuildGoalList();
}

void PopupGameMessageStart::BuildGoalList() {
    const MapData* level = MapData::main.get();
    if (!TargetList || !level || PrefabCollect.empty()) return;
    for (const MapDataCollectBlock& goal : level->collectBlocks) {
        if (goal.blockType.empty()) continue;
        engine::GameObject* object = engine::TemplateRegistry::Instantiate(PrefabCollect, TargetList.get());
        if (!object) continue;
        auto* widget = object->GetComponent<InGameUICollectBlock>();
        if (!widget) {
            engine::Object::Destroy(object);
            continue;
        }
        const CollectBlockType kind = goal.GetCollectBlockType();
        if (kind == CollectBlockType::Null) continue;
        if (auto sprite = ResourceSprites::Load(CPanelGameUI::GetCollectIconNormalBlockName(goal.blockType)))
            widget->SetData(kind, goal.count, std::move(sprite));
    }
}

void PopupGameMessageStart::OnPressButtonAddMoveCountByAD() {
    // The advert can outlast the popup, so the callback holds a Ref and tests it before use.
    engine::Ref<PopupGameMessageStart> self(this);
    AdNetworkManager::Instance()->ShowRewardAVIAd([self](bool success) {
        if (PopupGameMessageStart* popup = self.get()) popup->OnRewardAdvertResult(success);
    });
}

void PopupGameMessageStart::OnRewardAdvertResult(bool success) {
    UIManager::Instance()->HideLoading();
    // A failed or cancelled advert leaves the banner's own timing untouched and sets no reward
    // flag.
    if (!success) return;
    AppEventManager::Instance()->SendAppEventAdCompleteSimple(AppEventManager::AdAccessedBy::PreMoveBooster,
                                                              AdRewardType::PreBooster, 1, ServerItemIndex::None);
    if (FBAppEvent_LvFinishData* finish = AppEventDataManager::Instance()->GetData<FBAppEvent_LvFinishData>())
        finish->SetRewardInitMove(1);
    SendAdvertEnd(AppEventUtil::eADType::REWARD_INIT_MOVE);
    GetMoveCountByAD = true;
    // While the banner is still sliding in, isShowing is false; nothing is stopped then, and the
    // show routine rests and hides it as usual.
    if (isShowing) {
        // The banner leaves once: the rest is over and the show routine will not hide it again.
        StopRoutine(CoroutineShowTween);
        isShowing = false;
        stopShowDelay = true;
        StartHide();
    }
}
