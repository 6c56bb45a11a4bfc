/*
 * Draws one moving group on its button and passes clicks on to the manager. Select turns the
 * group's size, direction and move count into a back panel size, one visible arrow with its
 * length, and a position for the arrow group; Deselect hides the drawing. The scene's own arrow
 * sizes and arrow group position are captured once, before the first drawing changes them, and
 * Select computes from those captured values.
 */
#include "editor/MapToolMovingButton.h"

#include "editor/MapToolManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace oxbrite::gt::maptool {

void MapToolMovingButton::Awake() {
    engine::Ref<MapToolMovingButton> self = this;
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.Subscribe([self] {
            MapToolManager* manager = MapToolManager::Instance();
            if (self && manager) manager->OnSelectMovingSlot(*self);
        });
}

void MapToolMovingButton::Start() {
    RememberSizes();
}

void MapToolMovingButton::RememberSizes() {
    // Start and Select both call this, because Select may come first. Without the flag, a later
    // Start would store an already lengthened arrow as the original size.
    if (sizesKept_) return;
    sizesKept_ = true;
    for (std::size_t i = 0; i < ImageDirection.size(); ++i)
        if (engine::Image* arrow = ImageDirection[i].get())
            orgDirectionSizeDelta[i] = static_cast<engine::RectTransform*>(arrow->transform())->sizeDelta();
    if (engine::RectTransform* group = RectTDirectionGroup.get()) directionGroupOrigin_ = group->anchoredPosition();
}

void MapToolMovingButton::Select(int direction, int sizeWidth, int sizeHeight, int moveCount) {
    RememberSizes();
    IsSelected = true;
    movingDirection = direction;
    SizeWidth = sizeWidth;
    SizeHeight = sizeHeight;
    MoveCount = moveCount;
    if (engine::GameObject* group = RectTSelectedGroup.get()) group->SetActive(true);
    if (engine::RectTransform* back = SelectedBackPanel.get())
        back->SetSizeDelta({static_cast<float>(sizeWidth) * cellSize, static_cast<float>(sizeHeight) * cellSize});
    engine::Vector2 at = directionGroupOrigin_;
    for (std::size_t i = 0; i < ImageDirection.size(); ++i) {
        engine::Image* arrow = ImageDirection[i].get();
        if (!arrow) continue;
        const bool shown = static_cast<int>(i) == direction;
        arrow->gameObject()->SetActive(shown);
        if (!shown) continue;
        // Right and Left arrows grow along x, Up and Down along y.
        engine::Vector2 size = orgDirectionSizeDelta[i];
        // A move of one cell keeps the arrow's captured length; a moveCount of 3 adds two cells.
        const float extra = static_cast<float>(moveCount) * cellSize - cellSize;
        if (i % 2 == 0)
            size.x += extra;
        else
            size.y += extra;
        static_cast<engine::RectTransform*>(arrow->transform())->SetSizeDelta(size);
    }
    // For Up and Left the arrow group stays at its captured position. Down and Right shift it to
    // the far side of the rectangle: a height of 3 moves it two cells down.
    if (direction == 3) at.y -= static_cast<float>(sizeHeight) * cellSize - cellSize;
    if (direction == 0) at.x += static_cast<float>(sizeWidth) * cellSize - cellSize;
    if (engine::RectTransform* group = RectTDirectionGroup.get()) group->SetAnchoredPosition(at);
}

void MapToolMovingButton::Deselect() {
    IsSelected = false;
    movingDirection = -1;
    if (engine::GameObject* group = RectTSelectedGroup.get()) group->SetActive(false);
}

}  // namespace oxbrite::gt::maptool
