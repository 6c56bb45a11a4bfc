#pragma once
// A moving-group button laid over one cell of the editor's grid. While selected it shows the
// group's rectangle (extending right and down from its cell) and the arrow of its direction,
// lengthened by the cells it moves. A click hands the button to the manager, which places or
// removes the group.
#include <array>

#include "editor/MapToolGroupButton.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace oxbrite::gt::maptool {

class MapToolMovingButton : public MapToolGroupButton {
public:
    void Awake() override;
    void Start() override;

    // movingDirection is a MovingDirection value (Right 0, Up 1, Left 2, Down 3).
    void Select(int movingDirection, int sizeWidth, int sizeHeight, int moveCount);
    void Deselect();

    int movingDirection = -1;
    int MoveCount = 0;
    std::array<engine::Ref<engine::Image>, 4> ImageDirection;
    std::array<engine::Vector2, 4> orgDirectionSizeDelta{};
    engine::Ref<engine::GameObject> RectTSelectedGroup;
    engine::Ref<engine::RectTransform> SelectedBackPanel;
    engine::Ref<engine::RectTransform> RectTDirectionGroup;

private:
    void RememberSizes();
    bool sizesKept_ = false;
    engine::Vector2 directionGroupOrigin_{};
};

}  // namespace oxbrite::gt::maptool
