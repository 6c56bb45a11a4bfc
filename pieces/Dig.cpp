#include "pieces/Dig.h"

void Dig::Initialize() {
    StopSlotGravity();
}

void Dig::BlockCrush(int, int) {}
