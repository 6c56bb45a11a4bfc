#pragma once
// A rotating-group button laid over an inner cell (a square of odd size turns around the cell's
// centre) or an inner grid point (an even square turns around the corner). While selected it shows
// the turned square and the picture of its turning sense. A click hands the button to the manager.
#include <array>
#include <memory>

#include "editor/MapToolGroupButton.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace oxbrite::gt::maptool {

class MapToolRotationButton : public MapToolGroupButton {
public:
    ENGINE_NESTED_ENUM(ButtonPositionType, int, Cell = 0, Grid = 1)

    void Awake() override;

    void Select(int size, bool isRotationClockwise);
    void Deselect();

    ButtonPositionType positionType = ButtonPositionType::Cell;
    bool IsClockwise = true;
    engine::Ref<engine::Image> ImageRotation;
    // Clockwise first, counter-clockwise second.
    std::array<std::shared_ptr<engine::Sprite>, 2> SpriteRotation;
    engine::Ref<engine::RectTransform> RectTSelectedGroup;
};

}  // namespace oxbrite::gt::maptool
