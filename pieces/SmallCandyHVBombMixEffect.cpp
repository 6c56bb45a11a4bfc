/*
 * Fills in the roll's hooks for a line bomb: CreateMix starts the timed make effect,
 * AfterRollingObjectCreate hangs the line effect on the roller, and GetAfterChipEffect prepares
 * the effect released at the stop.
 */
#include "pieces/SmallCandyHVBombMixEffect.h"

#include "board/MatchRunGrid.h"
#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "pieces/HVBombMixEffect.h"

void SmallCandyHVBombMixEffect::CreateMix(Side sideDirection) {
    StartRoutine(
        CreateMixRoutine(sideDirection, SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixMake(id), makeTime));
}

void SmallCandyHVBombMixEffect::AfterRollingObjectCreate() {
    CarryOnRoller(SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixLine(id));
}

engine::GameObject* SmallCandyHVBombMixEffect::GetAfterChipEffect() {
    engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::CandyAfterMixEffectHVBomb);
    if (auto* effect = go ? go->GetComponent<HVBombMixEffect>() : nullptr) {
        // Flag and colour are set here because AfterEffect starts the returned effect.
        effect->isCandyMix = true;
        effect->id = id;
        MatchRunGrid::PiecesChanged();
    }
    return go;
}
