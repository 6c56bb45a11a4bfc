#pragma once
// The game over popup of both kinds (PopupGameOver and PopupGameOverCollectInfo): the goals still
// open, 5 more moves for coins, and once per game 3 more moves for a rewarded advert. Its close
// lets the play session record the loss and leave the level.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class PopupGameOver : public Popup {
public:
    engine::Ref<engine::RectTransform> BGRectTransform;
    engine::Ref<engine::GameObject> ObjectMainView;
    engine::Ref<engine::GameObject> ObjNormalButton;
    engine::Ref<engine::RectTransform> PosButtonCancel;
    // Template of one goal widget (a CollectBlockByGameOver).
    std::string PrefabCollect;
    engine::Ref<engine::Transform> TargetList;
    engine::Ref<engine::Text> TextCostValue;
    engine::Ref<engine::GameObject> ObjButtonAD;
    float tweenValueInTime = 2.0f;
    // Template of the coin package offer shown beside the popup; none in this build.
    std::string PrefabBundlePack;
    bool tweeningCompleted = false;
    engine::Vector2 resizePosMax, resizePosMin;
    engine::Ref<engine::GameObject> objBundlePack;

    // Builds the content: the buttons on offer, the slide-in and the goal list.
    void Start() override;
    // The store product of the coin bundle offered beside the popup.
    static constexpr int kBundleProduct = 11;
    // The coin package offer goes with the popup, whatever ends it.
    void OnDestroy() override;
    void SoundPlayShow() override;
    // 5 moves for 9 coins; too few coins opens the coin shop over the popup.
    void OnEventOK() override;
    // 3 moves for a rewarded advert.
    void OnPressAD();

    // Whether the continue offers may be shown at all: a shuffle-limit loss has no move to play.
    static bool CanContinue();
    // Whether the advert offer is shown in a popup of that kind.
    static bool OffersAdvert(PopupType kind);

private:
    void BuildGoalList();
    void SuccessBuyMove(int moves);
};
