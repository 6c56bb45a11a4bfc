#include "pieces/GreenSlimeParent.h"

#include "pieces/GreenSlimeChild.h"

void GreenSlimeParent::Initialize() {
    StopSlotGravity();
}

void GreenSlimeParent::BlockCrush(int, int) {}
