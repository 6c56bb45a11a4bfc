#pragma once
// The next score reward of a bonus level: the reward's icon and the score that earns it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class InGameUIScoreTarget : public engine::Component {
public:
    engine::Ref<engine::Image> ImageRewardItemTarget;
    // Reward item codes (ServerItemIndex values), one per score target.
    std::vector<int> itemIndex;
    int reachedTargetPointIndex = 0;
    std::vector<int> scoreTargetPoint;
    engine::Ref<engine::Text> TextTargetScore;

    void SetData(const std::vector<int>& starPoint, const std::vector<int>& bonusRewardItemIndex);
    // At most one step on per call, never past the last reward code.
    void UpdateScore(int score);
    void ChangeTarget(int targetPointIndex);

private:
    bool set_ = false;
};
