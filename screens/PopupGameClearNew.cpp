#include "screens/PopupGameClearNew.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/StringUtil.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "player/AdNetworkManager.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupClearNewAnimationEvent_Star.h"
#include "ui/UIManager.h"

void PopupGameClearNew::Receive(const PopupRequest& request) {
    accessedBy = AppEventManager::m_TempBox.adAccessedBy;
    SetPopupLevelSuccess(request.score, request.level, request.stars);
}

void PopupGameClearNew::SetPopupLevelSuccess(int score, int level, int starCount) {
    if (_starAnimator) _starAnimator->SetTrigger(StringUtil::Format("star_{0}", {starCount}));
    closedByNext_ = false;
    AppEventManager::m_TempBox.stageClearedPopupClosedAction = AppEventManager::StageClearPopupClosedAction::Close;
    UIManager::Instance()->HideCoinCurrentMenuLayer();
    if (TextLevel) TextLevel->SetText(StringUtil::Format("Level {0}", {level}));
    if (TextScore) TextScore->SetText(QbUtils::GetCurrencyNumberString(score));
    _curEpisode = MapData::GetEpsidoeNoByLevel(level);
    _totalStarCount = PlayerDataManager::Instance()->GetEpidoseStarCount(_curEpisode);
    if (PopupClearNewAnimationEvent_Star* star = ClearStarAnimation.get()) {
        star->_totalStarCount = _totalStarCount;
        star->_prevTotalStarCount = _totalStarCount - starCount;
        star->UpdateUI();
    }
}

void PopupGameClearNew::Start() {
    Popup::Start();
    // The step sale needs the store, which comes later.
    if (packageBehavior) packageBehavior->SetActive(false);
}

void PopupGameClearNew::OnEnable() {
    transform()->SetLocalScale({1, 1, 1});
    Popup::OnEnable();
}

void PopupGameClearNew::OnDisable() {
    engine::SoundManager::Stop(GameClearLoopSound);
    GameClearLoopSound = {};
}

void PopupGameClearNew::OnEventOK() {
    Popup::OnEventOK();
    closedByNext_ = true;
    using Action = AppEventManager::StageClearPopupClosedAction;
    Action& action = AppEventManager::m_TempBox.stageClearedPopupClosedAction;
    if (action != Action::Invite) action = Action::Next;
    AppEventManager::Instance()->SendAppEventPopupLevelCleared();
    UIManager::Instance()->HideCoinCurrentMenuLayer();
}

void PopupGameClearNew::OnEventClose() {
    Popup::OnEventClose();
    if (!closedByNext_) AppEventManager::Instance()->SendAppEventPopupLevelCleared();
    UIManager::Instance()->HideCoinCurrentMenuLayer();
    AdNetworkManager::Instance()->ShowInterstitialAdOrRewardAd(AppEventManager::AdAccessedBy::Game_Clear, false);
}
