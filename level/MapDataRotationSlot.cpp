#include "level/MapDataRotationSlot.h"

#include "level/MarkerEffects.h"

void MapDataRotationSlot::InitForGamePlay() {
    isTrigger = false;
    ClearEffects();
}

void MapDataRotationSlot::ClearEffects() { MarkerEffects::ReturnToPool(listEffects); }

void MapDataRotationSlot::CheckTriggerCrushSlot(int x, int y) {
    const int left = Left();
    const int top = Top();
    if (left <= x && x < left + size && top - size < y && y <= top) isTrigger = true;
}

std::string MapDataRotationSlot::GetJsonFormat() const {
    return std::to_string(centerX) + std::to_string(centerY) + ":" + std::to_string(size) + (isClockwork ? "C" : "R");
}
