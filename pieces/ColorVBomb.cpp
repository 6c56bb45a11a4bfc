#include "pieces/ColorVBomb.h"

void ColorVBomb::Awake() {
    Chip::Awake();
    chipType = ChipType::VBomb;
    aniType = IdleAnimationType::ColorHVBomb;
}
