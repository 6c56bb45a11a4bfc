/*
 * Hides the palettes in Awake and switches the first tab on in Start, so hiding cannot undo what
 * that tab shows.
 */
#include "editor/MapToolMainMenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace oxbrite::gt::maptool {

void MapToolMainMenu::Awake() {
    for (auto& palette : palettes)
        if (engine::GameObject* go = palette.get()) go->SetActive(false);
}

void MapToolMainMenu::Start() {
    if (engine::Toggle* first = firstOnTabMenu.get()) first->SetIsOn(true);
}

}  // namespace oxbrite::gt::maptool
