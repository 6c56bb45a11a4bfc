#include "pieces/RainbowBomb.h"

void RainbowBomb::Awake() {
    Chip::Awake();
    chipType = ChipType::RainbowBomb;
    aniType = IdleAnimationType::Rainbow;
}
