#include "pieces/MilkCarton.h"

void MilkCarton::Initialize() {
    StopSlotGravity();
}

void MilkCarton::BlockCrush(int, int) {}

void MilkCarton::DestroyMilkCarton() {}
