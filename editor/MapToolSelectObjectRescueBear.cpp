/*
 * Chooses an item without going through the base class: RB24 is reported to the manager as RB,
 * then stored in full as the selected key.
 */
#include "editor/MapToolSelectObjectRescueBear.h"

#include "editor/MapToolManager.h"
#include "engine/core/GameObject.h"

namespace oxbrite::gt::maptool {

void MapToolSelectObjectRescueBear::SelectItem(engine::GameObject* item) {
    MapToolManager* manager = MapToolManager::Instance();
    if (!item || !manager) return;
    const std::string& name = item->name();
    manager->OnSelectItem(menuType, name.starts_with("RB") ? std::string("RB") : name);
    manager->SelectedSpriteKey = name;
}

}  // namespace oxbrite::gt::maptool
