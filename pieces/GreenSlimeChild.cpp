#include "pieces/GreenSlimeChild.h"

#include "pieces/GreenSlimeParent.h"

void GreenSlimeChild::Initialize() {
    StopSlotGravity();
}

void GreenSlimeChild::BlockCrush(int, int) {}
