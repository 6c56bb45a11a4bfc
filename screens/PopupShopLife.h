#pragma once
// The life shop: every life back for 15 coins, or one life for a rewarded advert when none is
// left and the last such advert is 300 s old. Opened only by the UI manager's life-shop opener.
#include "engine/core/Object.h"
#include "services/AppEventManager.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PopupShopLife : public Popup {
public:
    using UserActionLifeStore = AppEventManager::UserActionLifeStore;

    static constexpr int coinForBuyLife = 15;

    engine::Ref<engine::Text> txtNowLife, txtLifeChargeTime, txtCoinBuyLife;
    engine::Ref<engine::GameObject> goAdsForLife, goBuyForLife;
    // The level the lives are wanted for (-1: none) and whether one is needed to play it.
    int gid = -1;
    bool needLife = false;
    int beforeLife = 0;
    UserActionLifeStore userAction = UserActionLifeStore::ClosePopup;

    void SetPopupData(int gid, bool needLife);
    void Receive(const PopupRequest& request) override { SetPopupData(request.level, request.needLife); }
    void Start() override;
    void LateUpdate() override;
    void OnEventButtonBuyLife();
    void OnEventButtonAdsForLife();
    // The advert's outcome of the free life.
    void OnAdsForLifeWatched(bool success);
    void OnEventClose() override;

private:
    void CloseAfterFlyIn(engine::GameObject* from, engine::Vector2 offset);
    bool closed_ = false;
};
