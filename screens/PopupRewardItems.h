#pragma once
// Shows what the player has just received, one to three items, with a claim button and, when
// offered, a button that gives the reward once more for a rewarded advert. The opener has
// already given the reward.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "player/RewardItemData.h"
#include "ui/Popup.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class PopupRewardItems : public Popup {
public:
    std::vector<engine::Ref<engine::Image>> ImageRewardItem;
    std::array<engine::Ref<engine::GameObject>, 3> items;
    engine::Ref<engine::GameObject> ObjButtonRewardVideoAD;
    engine::Ref<engine::GameObject> ObjUserCSRewardPanel;
    engine::Ref<engine::Text> TextUserCSRewardMessage;
    std::vector<engine::Ref<engine::Text>> TextRewardValue;
    std::array<int, 3> RewardCount{};
    std::array<ServerItemIndex, 3> rewardItemIndex{ServerItemIndex::None, ServerItemIndex::None, ServerItemIndex::None};
    // The reward the doubling repeats: the last item set.
    RewardItemData recvedRewardItemData;

    void Start() override;
    void SetData(ServerItemIndex item_index, int value, bool enalbeRewardVideoAD);
    void SetDataUserCSReward(int item_index, int value, const std::string& csRewardMessage);
    void SetData(const std::vector<RewardItemData>& data);
    void SetData(int item_index, int value, int buffTimeSec);
    void SetGrid(int count);
    void SetItem(int index, ServerItemIndex item_index, int value);
    void OnPressClaim() { OnEventClose(); }
    void OnEventClose() override;
    void OnPressDoubleRewardForWatchAD();
    void RecevieRewardWatchAD(bool success);

    // Whether an item code is one the player's state holds (coins, the boosters, unlimited lives).
    static bool IsKnownItem(int item_index);
};
