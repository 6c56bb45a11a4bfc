/*
 * Supplies the vertical variant's crush effect, taken from the effect spawner.
 */
#include "pieces/SimpleVBombMixEffect.h"

#include "board/SpawnStringEffect.h"

engine::GameObject* SimpleVBombMixEffect::CrushEffect() const {
    return SpawnStringEffect::GetSpawnEffectObjectVBombBombMixCrush();
}
