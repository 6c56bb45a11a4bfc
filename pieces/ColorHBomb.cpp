#include "pieces/ColorHBomb.h"

void ColorHBomb::Awake() {
    Chip::Awake();
    chipType = ChipType::HBomb;
    aniType = IdleAnimationType::ColorHVBomb;
}
