/*
 * Sets the kind and idle animation of the row bomb and picks its make and crush effects by the
 * piece's colour id.
 */
#include "pieces/ColorHBomb.h"

#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"

void ColorHBomb::Awake() {
    Chip::Awake();
    chipType = ChipType::HBomb;
    aniType = IdleAnimationType::ColorHVBomb;
}

engine::GameObject* ColorHBomb::MakeEffect() const {
    return SpawnStringBlock::GetSpawnBlockObjectHBombMake(id);
}

engine::GameObject* ColorHBomb::CrushEffect() const {
    return SpawnStringEffect::GetSpawnEffectObjectHBombCrush(id);
}
