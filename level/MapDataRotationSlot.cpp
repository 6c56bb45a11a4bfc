/*
 * Resets a turning square for play, arms it on crushes and writes its record text.
 */
#include "level/MapDataRotationSlot.h"

#include "engine/io/Format.h"
#include "level/MarkerEffects.h"

void MapDataRotationSlot::InitForGamePlay() {
    isTrigger = false;
    ClearEffects();
}

void MapDataRotationSlot::ClearEffects() {
    MarkerEffects::ReturnToPool(listEffects);
}

void MapDataRotationSlot::CheckTriggerCrushSlot(int x, int y) {
    const int left = Left();
    const int top = Top();
    // Centre (4, 4) and size 2 with isGrid give left 3, top 4: columns and rows 3..4.
    if (left <= x && x < left + size && top - size < y && y <= top) isTrigger = true;
}

std::string MapDataRotationSlot::GetJsonFormat() const {
    return engine::Format("{0}{1}:{2}{3}", centerX, centerY, size, isClockwork ? "C" : "R");
}
