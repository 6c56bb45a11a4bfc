#pragma once
// The window before a level: the level number, the pre-booster buttons and the play button, which
// starts the level with a life or hands the player to the life shop.
#include "engine/core/Object.h"
#include "services/AppEventManager.h"
#include "ui/Popup.h"

namespace engine {
class Text;
}

class PopupGameStart : public Popup {
public:
    using AdCompletedStepReached = AppEventManager::AdCompletedStepReached;

    engine::Ref<engine::Text> TextLevel;
    int nStartLevel = 0;
    static inline AppEventManager::AdAccessedBy accessedBy = AppEventManager::AdAccessedBy::Levelball_from_Lobby;
    AdCompletedStepReached adCompletedStepReached = AdCompletedStepReached::None;
    AdCompletedStepReached adCompletedStepReachedForGuestAds = AdCompletedStepReached::None;

    void SetPopupLevelStart(int level);
    void Receive(const PopupRequest& request) override { SetPopupLevelStart(request.level); }
    void OnEnable() override;
    // The play button; forceStart is not used. A level without a record is refused with the error
    // "PopupGameStart : no level " and the number, and no life is taken.
    void OnEventButtonGamePlay(bool forceStart);
    virtual void SetAdCompletedStepReached(AdCompletedStepReached step) { adCompletedStepReached = step; }
    virtual void SendAppEventAdWatchingFunnel(int beforeLife, AdCompletedStepReached step);
};
