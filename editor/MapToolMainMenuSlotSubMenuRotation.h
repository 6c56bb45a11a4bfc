#pragma once
// The editor's rotating-group menu: one size for both sides and the turning sense. While it is
// shown, the rotating buttons where a square of this size fits can be pressed (cell buttons for
// odd sizes, grid-point buttons for even ones); every change redraws them.
#include "engine/core/Component.h"

namespace oxbrite::gt::maptool {

class MapToolMainMenuSlotSubMenuRotation : public engine::Component {
public:
    static constexpr int kMinSize = 2;
    static constexpr int kMaxSize = 9;

    void OnEnable() override;
    void OnDisable() override;

    void OnChangedDirection(bool clockwise);
    void OnChangedDropdownSizeWidth(int index);
    void OnSliderSizeWidth(float value) { OnChangedDropdownSizeWidth(static_cast<int>(value) - kMinSize); }

    int size = 2;
    bool isClockwise = true;

private:
    void Refresh();
};

}  // namespace oxbrite::gt::maptool
