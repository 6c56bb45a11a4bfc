#include "pieces/SimpleBomb.h"

void SimpleBomb::Awake() {
    Chip::Awake();
    chipType = ChipType::SimpleBomb;
    aniType = IdleAnimationType::SimpleBomb;
}
