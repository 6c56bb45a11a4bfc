/*
 * Sets up the small candy's type and idle animation, shows its creation effect through the base
 * class helpers, and on a crush frees the holder before the piece returns to its pool.
 */
#include "pieces/CandyChip.h"

#include "board/SpawnStringBlock.h"
#include "play/GameMain.h"

void CandyChip::Awake() {
    Chip::Awake();
    chipType = ChipType::CandyChip;
    aniType = IdleAnimationType::SmallCandy;
}

void CandyChip::ShowCreateEffect() {
    Chip::ShowCreateEffect();
    CarryMakeEffect(SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandyMake),
                    GameMain::BlockDropDelayTime, 0.58f);
}

void CandyChip::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayIdleTriggers(prop);
}

void CandyChip::CrushCandyChip() {
    ParentRemove();
    DespawnToBlocks();
}
