/*
 * Keeps at most one extra panel open beside the obstacle items, driven by the key of the chosen
 * item. Enabling the palette and choosing an item both run the base class first and then pass a
 * key to SetSubList, which offers that key to each panel in turn. No open state is stored here:
 * each panel's own active flag is the memory.
 */
#include "editor/MapToolSelectObjectObstacle.h"

#include "editor/MapToolManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace oxbrite::gt::maptool {
namespace {
// Shown when key is the list's own and it was hidden; hidden otherwise.
bool ToggleFor(engine::GameObject* list, const std::string& key, const char* own) {
    if (!list) return false;
    // With O8 chosen twice, the first pass finds the list inactive and shows it, the second finds
    // it active and hides it.
    const bool show = key == own && !list->activeSelf();
    list->SetActive(show);
    return show;
}
}  // namespace

void MapToolSelectObjectObstacle::OnEnable() {
    MapToolSelectObject::OnEnable();
    if (const MapToolManager* manager = MapToolManager::Instance()) SetSubList(manager->SelectedSpriteKey);
}

void MapToolSelectObjectObstacle::SelectItem(engine::GameObject* item) {
    MapToolSelectObject::SelectItem(item);
    if (item) SetSubList(item->name());
}

void MapToolSelectObjectObstacle::SetSubList(const std::string& obsKey) {
    if (ToggleFor(MapToolSubParamList.get(), obsKey, "O6")) {
        if (engine::Text* title = TextTitleParams[0].get()) title->SetText("Turn Count");
        if (engine::Text* title = TextTitleParams[1].get()) title->SetText("Num Count");
    }
    ToggleFor(ListCement.get(), obsKey, "O8");
    ToggleFor(ListNumberChocolate.get(), obsKey, "O13");
    ToggleFor(ListSpriteDrink.get(), obsKey, "O11");
}

}  // namespace oxbrite::gt::maptool
