#include "pieces/FruitsBox.h"

void FruitsBox::Initialize() {
    StopSlotGravity();
}

void FruitsBox::RemoveBlock() {}
