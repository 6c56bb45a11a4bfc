#pragma once
// The daily prize wheel: eight weighted slots, one free spin a calendar day and 5 coins for each
// further spin. A spin turns fast for a second, draws its slot, turns on for five seconds to stop
// that slot under the pointer, gives the reward and shows it; closing and the back key wait
// until the reward is given.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "player/ServerItemIndex.h"
#include "ui/Popup.h"
#include "ui/SpinWheel.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

struct dailySpinItemData {
    ServerItemIndex rewardIndex = ServerItemIndex::None;
    int rewardCount = 0;
    int prob = 0;
    dailySpinItemData() = default;
    dailySpinItemData(ServerItemIndex rewardIndex_, int rewardCount_, int prob_)
        : rewardIndex(rewardIndex_), rewardCount(rewardCount_), prob(prob_) {}
};

class PopupDailySpinReward : public Popup {
public:
    static constexpr int MaxItem = SpinWheel::MaxItem;
    static constexpr int RetryCoinCount = 5;
    static constexpr int TotalWeight = 1000;
    static inline float appEventPopupOpenTime = 0;
    static inline bool appEventRewardCollectablePopupOpenTime = false;
    static inline bool appEventReceivedReward = false;

    engine::Ref<engine::RectTransform> BGRectTransform;
    float duration = 5.0f;
    bool enableButton = true;
    std::array<engine::Ref<engine::Image>, MaxItem> ImageRewardItems;
    // [0] the free spin button, [1] the paid one.
    std::array<engine::Ref<engine::GameObject>, 2> ObjsSpinButton;
    int numOfRotation = 10;
    bool onNetwork = false;
    engine::Vector2 resizePosMax{}, resizePosMin{};
    engine::Ref<engine::GameObject> rouletteBody, selectBar;
    std::array<engine::Ref<engine::Text>, MaxItem> TextRewardItemValues;
    engine::Ref<engine::Text> TextRetryCoinCount;
    engine::Ref<engine::GameObject> objCloseButton;
    SpinWheel::Motion motion;
    int selectedRewardItemDataIndex = -1;
    std::array<dailySpinItemData, MaxItem> itemData = DefaultItems();
    bool spinByCoin = false;

    static std::array<dailySpinItemData, MaxItem> DefaultItems();
    // Whether doubling the reward of a slot for an advert is offered.
    static bool OffersDoubling(int slot) { return slot == 3 || slot == 4 || slot == 6; }
    // A free spin waits: the last daily bonus lies on an earlier calendar day.
    static bool FreeSpinAvailable();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPressSpin();
    void OnEventClose() override;

    void DoRotateBoardTween();
    void EndSpin();
    void DoSpinResult();
    void StopRouletteTween();

private:
    engine::Routine SpinResult();
    void ShowIdleButtons(bool freeSpin);
    std::vector<int> Weights() const;
    int fittedLandscape_ = -1;
};
