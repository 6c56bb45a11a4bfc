#include "pieces/Crunky.h"

void Crunky::Initialize() {
    StopSlotGravity();
}

void Crunky::BlockCrush(int, int) {}
