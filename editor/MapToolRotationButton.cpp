/*
 * Shows a rotating group on its button and reports clicks to the manager. Select stores the
 * group's size and turning sense and draws both; Deselect hides the drawing but leaves those
 * stored values as they were.
 */
#include "editor/MapToolRotationButton.h"

#include "editor/MapToolManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace oxbrite::gt::maptool {

void MapToolRotationButton::Awake() {
    engine::Ref<MapToolRotationButton> self = this;
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.Subscribe([self] {
            // The manager is looked up at click time, since there is none outside the editor
            // scene.
            MapToolManager* manager = MapToolManager::Instance();
            if (self && manager) manager->OnSelectRotationSlot(*self);
        });
}

void MapToolRotationButton::Select(int size, bool isRotationClockwise) {
    IsSelected = true;
    SizeWidth = SizeHeight = size;
    IsClockwise = isRotationClockwise;
    if (engine::RectTransform* group = RectTSelectedGroup.get()) {
        group->gameObject()->SetActive(true);
        // One number serves both sides, so a size of 2 draws a square two cells wide and high.
        group->SetSizeDelta({static_cast<float>(size) * cellSize, static_cast<float>(size) * cellSize});
    }
    if (engine::Image* picture = ImageRotation.get()) picture->SetSprite(SpriteRotation[isRotationClockwise ? 0 : 1]);
}

void MapToolRotationButton::Deselect() {
    IsSelected = false;
    if (engine::RectTransform* group = RectTSelectedGroup.get()) group->gameObject()->SetActive(false);
}

}  // namespace oxbrite::gt::maptool
