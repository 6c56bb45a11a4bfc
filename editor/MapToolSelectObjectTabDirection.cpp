/*
 * Pairs six panels with item keys in one table and drives their visibility from it. Enabling the
 * palette shows the panel whose key equals the manager's selected key and hides the others, while
 * choosing an item toggles its panel. A changed lock switch re-enters SelectItem only when its
 * arrow is the chosen item.
 */
#include "editor/MapToolSelectObjectTabDirection.h"

#include "editor/MapToolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace oxbrite::gt::maptool {

std::array<std::pair<engine::GameObject*, const char*>, 6> MapToolSelectObjectTabDirection::Panels() const {
    return {{{generatorMenu.get(), "G"},
             {generatorSpecialMenu.get(), "GS"},
             {ObjListRail.get(), "ImgRail"},
             {ObjListTunnel.get(), "ImgTunnel"},
             {ObjListRibbon.get(), "ImgRibbon"},
             {ObjListYarn.get(), "ImgYarn"}}};
}

void MapToolSelectObjectTabDirection::OnEnable() {
    MapToolSelectObject::OnEnable();
    const MapToolManager* manager = MapToolManager::Instance();
    // With no key selected the panels keep the state they had.
    if (!manager || manager->SelectedSpriteKey.empty()) return;
    for (const auto& [panel, key] : Panels())
        if (panel) panel->SetActive(manager->SelectedSpriteKey == key);
}

void MapToolSelectObjectTabDirection::SelectItem(engine::GameObject* item) {
    MapToolSelectObject::SelectItem(item);
    if (!item) return;
    // A name that matches no key closes every panel.
    for (const auto& [panel, key] : Panels())
        if (panel) panel->SetActive(item->name() == key && !panel->activeSelf());
}

bool MapToolSelectObjectTabDirection::IsItem(const engine::GameObject& button) const {
    // The walk starts at the button itself and climbs its parents, so the depth inside a generator
    // menu does not matter.
    for (const engine::Transform* t = button.transform(); t; t = t->parent())
        if (t->gameObject() == generatorMenu.get() || t->gameObject() == generatorSpecialMenu.get()) return false;
    return true;
}

void MapToolSelectObjectTabDirection::OnValueChangedDropLock(int dropLockIndex) {
    // Indices outside 0 to 3 are ignored.
    if (dropLockIndex < 0 || dropLockIndex >= static_cast<int>(ImageDropIcons.size())) return;
    engine::Image* icon = ImageDropIcons[static_cast<std::size_t>(dropLockIndex)].get();
    if (icon && icon->gameObject() == selectedItem.get()) SelectItem(icon->gameObject());
}

}  // namespace oxbrite::gt::maptool
