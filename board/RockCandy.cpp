/*
 * Counts a tile's level down and keeps its sprite, its hit effect and the level's goal in step;
 * Crush and Remove both work through SetLevel.
 */
#include "board/RockCandy.h"

#include <algorithm>

#include "board/Slot.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "play/GameMain.h"

void RockCandy::SetLevel(int v) {
    if (v < _level)
        if (engine::ParticleSystem* effect = Effect.get()) effect->Play();
    _level = std::max(v, 0);
    Slot::RoadChanged();
    engine::SpriteRenderer* renderer = MainSpriteRenderer.get();
    if (!renderer) return;
    if (v <= 0) {
        renderer->SetEnabled(false);
    } else if (static_cast<std::size_t>(v) <= Sprites.size()) {
        // Level 1 shows Sprites[0]; a level above the sprite count keeps the previous picture.
        renderer->SetSprite(Sprites[static_cast<std::size_t>(v - 1)]);
    }
}

bool RockCandy::Crush() {
    if (_level <= 0) return false;
    SetLevel(_level - 1);
    // Going from 2 to 1 gives false; from 1 to 0 counts toward the goal.
    if (_level != 0) return false;
    if (GameMain* game = GameMain::main.get()) game->DecreaseCollect(CollectBlockType::RockCandy, true);
    return true;
}

void RockCandy::Remove() {
    if (_level > 0) SetLevel(0);
}
