#include "level/MapDataMovingSlot.h"

#include "level/MarkerEffects.h"

void MapDataMovingSlot::InitForGamePlay() {
    isTrigger = false;
    isMoveReverse_ = false;
    ClearEffects();
}

void MapDataMovingSlot::ClearEffects() { MarkerEffects::ReturnToPool(listEffects); }

void MapDataMovingSlot::CheckTriggerCrushSlot(int x, int y) {
    const int anchorX = isMoveReverse_ ? targetX : startX;
    const int anchorY = isMoveReverse_ ? targetY : startY;
    if (anchorX <= x && x < anchorX + width && anchorY - height < y && y <= anchorY) isTrigger = true;
}

std::string MapDataMovingSlot::GetJsonFormat() const {
    return std::to_string(startX) + std::to_string(startY) + std::to_string(targetX) + std::to_string(targetY) + ":" +
           std::to_string(width) + std::to_string(height);
}
