#include "pieces/CandyChip.h"

void CandyChip::Awake() {
    Chip::Awake();
    chipType = ChipType::CandyChip;
    aniType = IdleAnimationType::SmallCandy;
}

void CandyChip::CrushCandyChip() {
    ParentRemove();
    DespawnToBlocks();
}
