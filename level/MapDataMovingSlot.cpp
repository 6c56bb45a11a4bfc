/*
 * Resets a sliding group for play, arms it on crushes and writes its record text.
 */
#include "level/MapDataMovingSlot.h"

#include "engine/io/Format.h"
#include "level/MarkerEffects.h"

void MapDataMovingSlot::InitForGamePlay() {
    isTrigger = false;
    isMoveReverse_ = false;
    ClearEffects();
}

void MapDataMovingSlot::ClearEffects() {
    MarkerEffects::ReturnToPool(listEffects);
}

void MapDataMovingSlot::CheckTriggerCrushSlot(int x, int y) {
    // The anchor is the top-left cell: anchor (2, 5), width 3 and height 2 cover columns 2..4 and
    // rows 4..5.
    const int anchorX = isMoveReverse_ ? targetX : startX;
    const int anchorY = isMoveReverse_ ? targetY : startY;
    if (anchorX <= x && x < anchorX + width && anchorY - height < y && y <= anchorY) isTrigger = true;
}

std::string MapDataMovingSlot::GetJsonFormat() const {
    return engine::Format("{0}{1}{2}{3}:{4}{5}", startX, startY, targetX, targetY, width, height);
}
