#pragma once
// The reward boxes after a won bonus level: three closed boxes, the first free, each further one
// for 3 coins (or, for a player who never paid on level 150 and above, one of them for a rewarded
// advert). Each opened box draws one reward from a weighted table and grants it at once. Its close
// leads to the level clear popup.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "screens/RewardBoxProbData.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

class PopupBonusLevelClearReward : public Popup {
public:
    static constexpr int PRICE_COIN_FOR_OPEN = 3;
    // Per box index: its opening animation object and its price label (the label's parent is the
    // price tag; cleared when the box opens).
    std::array<engine::Ref<engine::GameObject>, 3> ObjRewardBoxOpenAnimation;
    std::array<engine::Ref<engine::Text>, 3> TextPriceCoin;
    engine::Ref<engine::GameObject> ObjCloseButton;
    // Template of the revealed reward: child 0 its icon, child 2 its amount.
    std::string ObjBaseRewardItem;
    int remainRewardBoxCount = 3;
    int totalDiceValue = 0;
    bool isAnimate = false;
    std::string _freeGiftIdx;
    std::vector<RewardBoxProbData> listProbTable;

    PopupBonusLevelClearReward();
    void Start() override;
    // A box button; its object is named after its index.
    void OnOpenRewardBox(engine::GameObject* pressedObj);
    void OnEventClose() override;
    void RecevieRewardWatchAD(bool) {}
    // Shows one drawn reward over its box.
    void CreateRewardIcon(engine::Transform* openBoxTransform, const RewardBoxProbData& selectedData);

    // The entry a draw r (0 to the sum of weights - 1) picks: the first whose running sum exceeds r.
    static const RewardBoxProbData* Pick(const std::vector<RewardBoxProbData>& table, int r);

private:
    void OpenBox(engine::GameObject* pressedObj, bool openedByCoin, bool openedByAD, int previousCoin);
    engine::Routine OpenRoutine(int index, bool openedByCoin, bool openedByAD, int previousCoin);
};
