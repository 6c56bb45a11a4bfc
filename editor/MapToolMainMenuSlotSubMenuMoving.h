#pragma once
// The editor's moving-group menu: the direction, the cells moved, the group's width and height and
// the turn count (kept in the menu only). While it is shown, the moving buttons where a group of
// these settings fits can be pressed; every change redraws them.
#include "engine/core/Component.h"
#include "level/MovingDirection.h"

namespace oxbrite::gt::maptool {

class MapToolMainMenuSlotSubMenuMoving : public engine::Component {
public:
    using MovingDirection = ::MovingDirection;
    static constexpr int kMaxSize = 9;
    static constexpr int kMaxMovingCount = 8;

    void OnEnable() override;
    void OnDisable() override;

    // Switch index (a MovingDirection value) turned on or off.
    void OnChangedDirection(int index, bool on);
    void OnSliderMovingCount(float value);
    void OnChangedDropdownSizeWidth(int index);
    void OnSliderSizeWidth(float value) { OnChangedDropdownSizeWidth(static_cast<int>(value) - 1); }
    void OnChangedDropdownSizeHeight(int index);
    void OnSliderSizeHeight(float value) { OnChangedDropdownSizeHeight(static_cast<int>(value) - 1); }
    void OnChangedDropdownTurnCount(int index);

    MovingDirection direction = MovingDirection::Right;
    int movingCount = 2;
    int sizeWidth = 1;
    int sizeHeight = 1;
    int turnCount = 3;

private:
    void Refresh();
};

}  // namespace oxbrite::gt::maptool
