#pragma once
// One goal of the in-game panel and of the popups that list goals: the goal's icon, its remaining
// count and a check mark once it is met.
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

class InGameUICollectBlock : public engine::Component {
public:
    CollectBlockType collectType = CollectBlockType::Null;
    engine::Ref<engine::Image> ImageTarget;
    engine::Ref<engine::GameObject> ObjCheck;
    int targetCount = 0;
    engine::Ref<engine::Text> TextTargetCount;

    // Hides the check mark, keeps the kind and count, shows the sprite at its own size, then the count.
    virtual void SetData(CollectBlockType _collectType, int _targetCount,
                         std::shared_ptr<engine::Sprite> _targetSprite);
    // The remaining count (a negative one shows 0) with a pulse, the check mark at 0; the route goal
    // shows no number, only the check mark once the route alone is joined.
    virtual void UpdateTargetCount(int _targetCount, int param1);
    virtual void Reset();

protected:
    // The count shown for a goal: the rescue goal shows the figures left on the board, except in a
    // test play from the level editor.
    int ShownCount(int count) const;
};
