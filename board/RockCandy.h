#pragma once
// The rock-candy tile of a cell: a level that crushes count down.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class RockCandy : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> MainSpriteRenderer;
    engine::Ref<engine::ParticleSystem> Effect;
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;

    int Level() const { return _level; }
    // Below the current level plays the hit effect; 0 or below hides the tile (it is not shown
    // again by a higher level).
    void SetLevel(int v);
    // True when this crush cleared the tile.
    bool Crush();
    void Fill() { SetLevel(_level + 1); }
    void Remove();

private:
    int _level = 0;
};
