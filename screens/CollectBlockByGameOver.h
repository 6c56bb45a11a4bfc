#pragma once
// One goal in the game over popup's list: its icon and "left / total".
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/CollectBlockType.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class CollectBlockByGameOver : public engine::Component {
public:
    engine::Ref<engine::Image> ImageTarget;
    engine::Ref<engine::GameObject> ObjCheck;
    engine::Ref<engine::Text> TextTargetCount;
    engine::Ref<engine::Text> TextTreasureHeader, TextTreasureFooter;

    void SetData(CollectBlockType collectType, int remainCount, int targetCount,
                 std::shared_ptr<engine::Sprite> targetSprite);
    // A red remaining count over the total; a non-positive total shows the check mark instead.
    void UpdateTargetCount(int remainCount, int targetCount);
    void SetDataForTreasure(int remainCount, int targetCount);
};
