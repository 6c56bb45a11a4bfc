#include "pieces/Yarn.h"

void Yarn::Initialize() {
    StopSlotGravity();
}

void Yarn::BlockCrush(int, int) {}
