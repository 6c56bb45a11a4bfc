/*
 * Holds the settings of a moving group; those that decide where it fits also redraw the moving
 * buttons, which are hidden with the menu.
 */
#include "editor/MapToolMainMenuSlotSubMenuMoving.h"

#include <algorithm>
#include <cmath>

#include "editor/MapToolManager.h"

namespace oxbrite::gt::maptool {

void MapToolMainMenuSlotSubMenuMoving::OnEnable() {
    Refresh();
}

void MapToolMainMenuSlotSubMenuMoving::OnDisable() {
    if (MapToolManager* manager = MapToolManager::Instance()) manager->HideMovingButton();
}

void MapToolMainMenuSlotSubMenuMoving::Refresh() {
    // A setting may change while the menu is hidden; the buttons are then not shown until
    // OnEnable.
    if (MapToolManager* manager = MapToolManager::Instance(); manager && gameObject()->activeInHierarchy())
        manager->ShowEnableMovingButton();
}

void MapToolMainMenuSlotSubMenuMoving::OnChangedDirection(int index, bool on) {
    if (!on || index < 0 || index > 3) return;
    direction = static_cast<MovingDirection>(index);
    Refresh();
}

void MapToolMainMenuSlotSubMenuMoving::OnSliderMovingCount(float value) {
    // Rounded to the nearest whole number before the limits apply: 2.6 gives 3, and 0.4 gives 1.
    movingCount = std::clamp(static_cast<int>(std::lround(value)), 1, kMaxMovingCount);
    Refresh();
}

void MapToolMainMenuSlotSubMenuMoving::OnChangedDropdownSizeWidth(int index) {
    // List entries count from 0, so entry 0 is width 1 and entry 8 is width 9.
    sizeWidth = std::clamp(index + 1, 1, kMaxSize);
    Refresh();
}

void MapToolMainMenuSlotSubMenuMoving::OnChangedDropdownSizeHeight(int index) {
    sizeHeight = std::clamp(index + 1, 1, kMaxSize);
    Refresh();
}

void MapToolMainMenuSlotSubMenuMoving::OnChangedDropdownTurnCount(int index) {
    turnCount = std::max(1, index + 1);
}

}  // namespace oxbrite::gt::maptool
