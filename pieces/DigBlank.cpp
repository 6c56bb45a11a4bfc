#include "pieces/DigBlank.h"

void DigBlank::Initialize() {
    StopSlotGravity();
}
