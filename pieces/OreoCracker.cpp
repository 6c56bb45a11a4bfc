#include "pieces/OreoCracker.h"

void OreoCracker::Awake() {
    Chip::Awake();
    chipType = ChipType::OreoCracker;
    destroyable = false;
}
