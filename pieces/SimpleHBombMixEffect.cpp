/*
 * Gives the shared mix routine the crush effect for its horizontal form.
 */
#include "pieces/SimpleHBombMixEffect.h"

#include "board/SpawnStringEffect.h"

engine::GameObject* SimpleHBombMixEffect::CrushEffect() const {
    return SpawnStringEffect::GetSpawnEffectObjectHBombBombMixCrush();
}
