/*
 * Sets up the candy-and-bomb roll: the colour id picks both the make effect and the effect carried
 * on the roller, and the same id goes to the bomb that AfterEffect sets off at the stop.
 */
#include "pieces/SmallCandySimpleBombMixEffect.h"

#include "board/MatchRunGrid.h"
#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "pieces/SimpleBomb.h"

void SmallCandySimpleBombMixEffect::CreateMix(Side sideDirection) {
    StartRoutine(
        CreateMixRoutine(sideDirection, SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixMake(id), makeTime));
}

void SmallCandySimpleBombMixEffect::AfterRollingObjectCreate() {
    CarryOnRoller(SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixLine(id));
}

engine::GameObject* SmallCandySimpleBombMixEffect::GetAfterChipEffect() {
    engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::CandyAfterMixEffectBomb);
    if (auto* bomb = go ? go->GetComponent<SimpleBomb>() : nullptr) {
        bomb->isCandyMix = true;
        // Must be in place before AfterEffect sets the bomb off.
        bomb->id = id;
        MatchRunGrid::PiecesChanged();
    }
    return go;
}
