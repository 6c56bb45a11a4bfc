#include "pieces/PastryBag.h"

void PastryBag::Initialize() {
    StopSlotGravity();
}

void PastryBag::BlockCrush(int, int) {}
