#pragma once
// The level clear popup: the level, the final score and the star result with the episode's star
// lamp. Its OK leads to the next level, its close back to the lobby. The step sale row stays hidden
// until the store exists.
#include <array>
#include <string>

#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "screens/ShopCoinPackageData.h"
#include "services/AppEventManager.h"
#include "ui/Popup.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine
class PopupClearNewAnimationEvent_Star;

class PopupGameClearNew : public Popup {
public:
    static inline AppEventManager::AdAccessedBy accessedBy = AppEventManager::AdAccessedBy::Levelball_from_Lobby;
    engine::Ref<engine::Text> TextLevel, TextScore;
    engine::Ref<PopupClearNewAnimationEvent_Star> ClearStarAnimation;
    // The row of the step sale package (its object).
    engine::Ref<engine::GameObject> packageBehavior;
    engine::Ref<engine::Animator> _starAnimator;
    int _curEpisode = 0, _totalStarCount = 0;
    engine::SoundHandle GameClearLoopSound;

    void SetPopupLevelSuccess(int score, int level, int starCount);
    // The level's score and stars, and the way the advert was reached from the analytics' record.
    void Receive(const PopupRequest& request) override;
    void Start() override;
    // The step sale tiers, sold as the store products from the first step package on.
    static const std::array<ShopCoinPackageData, 5>& shopCoinPackageData();
    static constexpr int kStepPackageProduct = 16;
    void OnEnable() override;
    void OnDisable() override;
    void OnEventOK() override;
    void OnEventClose() override;

private:
    // The closing action of the popup for the analytics: Close until Next is pressed.
    bool closedByNext_ = false;
    // The step sale row: the player's tier, shown only online with the store up.
    void ShowStepSale();
};
