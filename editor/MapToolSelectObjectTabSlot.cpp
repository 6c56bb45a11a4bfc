/*
 * Opens one of two sub-menu panels according to the chosen item and remembers which in
 * CurrentSubMenuType. SelectItem maps the item to a type, and SetSubMenu touches the panels only
 * when the type changes, so choosing the open item again leaves it open. Start hides the panels
 * that do not belong to the remembered type, and OnEnable asks the manager for the rotation button
 * when that type is Rotation.
 */
#include "editor/MapToolSelectObjectTabSlot.h"

#include "editor/MapToolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace oxbrite::gt::maptool {

void MapToolSelectObjectTabSlot::Start() {
    MapToolSelectObject::Start();
    listSubMenuPanels = {ObjSubMenuPanelRotation, ObjSubMenuPanelMoving};
    const engine::GameObject* current = CurrentSubMenuType == SubMenuType::Rotation ? ObjSubMenuPanelRotation.get()
                                        : CurrentSubMenuType == SubMenuType::Moving ? ObjSubMenuPanelMoving.get()
                                                                                    : nullptr;
    // This only hides: the panel of the current type keeps the state it already has.
    for (const auto& panel : listSubMenuPanels)
        if (engine::GameObject* p = panel.get(); p && p != current) p->SetActive(false);
}

bool MapToolSelectObjectTabSlot::IsItem(const engine::GameObject& button) const {
    for (const engine::Transform* t = button.transform(); t; t = t->parent())
        if (t->gameObject() == ObjSubMenuPanelRotation.get() || t->gameObject() == ObjSubMenuPanelMoving.get())
            return false;
    return true;
}

void MapToolSelectObjectTabSlot::OnEnable() {
    MapToolSelectObject::OnEnable();
    if (CurrentSubMenuType == SubMenuType::Rotation)
        if (MapToolManager* manager = MapToolManager::Instance()) manager->ShowEnableRotationButton();
}

void MapToolSelectObjectTabSlot::SelectItem(engine::GameObject* item) {
    MapToolSelectObject::SelectItem(item);
    // Without the null checks a null item would equal an unset item reference and open its
    // sub-menu.
    if (item && item == ObjSubMenuItemRotation.get())
        SetSubMenu(SubMenuType::Rotation);
    else if (item && item == ObjSubMenuItemMoving.get())
        SetSubMenu(SubMenuType::Moving);
    else
        SetSubMenu(SubMenuType::None);
}

void MapToolSelectObjectTabSlot::SetSubMenu(SubMenuType type) {
    if (type == CurrentSubMenuType) return;
    // Both panels are hidden first, so at most one is open afterwards and None needs no branch of
    // its own.
    for (engine::GameObject* panel : {ObjSubMenuPanelRotation.get(), ObjSubMenuPanelMoving.get()})
        if (panel) panel->SetActive(false);
    if (type == SubMenuType::Rotation)
        if (engine::GameObject* panel = ObjSubMenuPanelRotation.get()) panel->SetActive(true);
    if (type == SubMenuType::Moving)
        if (engine::GameObject* panel = ObjSubMenuPanelMoving.get()) panel->SetActive(true);
    CurrentSubMenuType = type;
}

}  // namespace oxbrite::gt::maptool
