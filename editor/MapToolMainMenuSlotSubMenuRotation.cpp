/*
 * Holds the size and sense of a rotating group; a size change redraws the rotating buttons, which
 * are hidden with the menu.
 */
#include "editor/MapToolMainMenuSlotSubMenuRotation.h"

#include <algorithm>

#include "editor/MapToolManager.h"

namespace oxbrite::gt::maptool {

void MapToolMainMenuSlotSubMenuRotation::OnEnable() {
    Refresh();
}

void MapToolMainMenuSlotSubMenuRotation::OnDisable() {
    if (MapToolManager* manager = MapToolManager::Instance()) manager->HideRotationButton();
}

void MapToolMainMenuSlotSubMenuRotation::Refresh() {
    if (MapToolManager* manager = MapToolManager::Instance(); manager && gameObject()->activeInHierarchy())
        manager->ShowEnableRotationButton();
}

void MapToolMainMenuSlotSubMenuRotation::OnChangedDirection(bool clockwise) {
    // No redraw: the sense does not change which cells a square covers.
    isClockwise = clockwise;
}

void MapToolMainMenuSlotSubMenuRotation::OnChangedDropdownSizeWidth(int index) {
    // Entry 0 is size 2 and entry 7 is size 9.
    size = std::clamp(index + kMinSize, kMinSize, kMaxSize);
    Refresh();
}

}  // namespace oxbrite::gt::maptool
