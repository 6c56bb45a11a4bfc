/*
 * Sets the kind and idle animation of the column bomb and picks its make and crush effects by the
 * piece's colour id.
 */
#include "pieces/ColorVBomb.h"

#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"

void ColorVBomb::Awake() {
    Chip::Awake();
    chipType = ChipType::VBomb;
    aniType = IdleAnimationType::ColorHVBomb;
}

engine::GameObject* ColorVBomb::MakeEffect() const {
    return SpawnStringBlock::GetSpawnBlockObjectVBombMake(id);
}

engine::GameObject* ColorVBomb::CrushEffect() const {
    return SpawnStringEffect::GetSpawnEffectObjectVBombCrush(id);
}
