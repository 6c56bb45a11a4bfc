#pragma once
// A goal's icon alone.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/CollectBlockType.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class CollectBlockOnlyIcon : public engine::Component {
public:
    engine::Ref<engine::Image> ImageTarget;

    // Shows the sprite at its own size; the kind is not kept.
    void SetData(CollectBlockType _collectType, std::shared_ptr<engine::Sprite> _targetSprite);
};
