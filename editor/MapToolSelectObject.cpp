/*
 * Turns button clicks in a palette list into the manager's palette choice. Start wires the buttons
 * that belong to this list; a click then runs through OnPointerClick, which records the item, lets
 * a held key divert it to the search page, and otherwise moves the frame and calls SelectItem.
 * OnEnable compares the recorded item's name with the manager's key, so a different choice made
 * elsewhere hides the frame here.
 */
#include "editor/MapToolSelectObject.h"

#include "editor/BlockSearchPage.h"
#include "editor/MapToolManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace oxbrite::gt::maptool {
namespace {
// The list an object belongs to: the nearest list among it and its parents.
const MapToolSelectObject* OwningList(const engine::GameObject* object) {
    // The walk starts at the object itself, so with nested lists the innermost one owns the button
    // and an outer list leaves it alone.
    for (const engine::Transform* t = object->transform(); t; t = t->parent())
        if (const auto* list = t->gameObject()->GetComponent<MapToolSelectObject>()) return list;
    return nullptr;
}
}  // namespace

void MapToolSelectObject::Start() {
    engine::GameObject* items = layoutGroup.get();
    if (!items || wired_) return;
    wired_ = true;
    engine::Ref<MapToolSelectObject> self = this;
    for (engine::Button* button : items->GetComponentsInChildren<engine::Button>(true)) {
        if (OwningList(button->gameObject()) != this || !IsItem(*button->gameObject())) continue;
        engine::Ref<engine::GameObject> item = button->gameObject();
        button->onClick.Subscribe([self, item] {
            if (self && item) self->OnPointerClick(item.get());
        });
    }
}

void MapToolSelectObject::OnEnable() {
    engine::GameObject* frame = ObjSelectedObject.get();
    const MapToolManager* manager = MapToolManager::Instance();
    if (!frame) return;
    const engine::GameObject* item = selectedItem.get();
    frame->SetActive(item && manager && item->name() == manager->SelectedSpriteKey);
}

void MapToolSelectObject::OnPointerClick(engine::GameObject* item) {
    if (!item) return;
    selectedItem = item;
    // A diverted click ends here, before the frame moves or the manager's choice changes.
    if (BlockSearchPage::OpenForHeldKey(item->name())) return;
    if (engine::GameObject* frame = ObjSelectedObject.get()) {
        // The frame rides on the item, over its picture.
        frame->transform()->SetParent(item->transform(), false);
        // A zero offset puts the frame at its anchor on the new parent, whatever offset it had
        // before.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(frame->transform())) rect->SetAnchoredPosition({0, 0});
        frame->SetActive(true);
    }
    SelectItem(item);
}

void MapToolSelectObject::SelectItem(engine::GameObject* item) {
    if (MapToolManager* manager = MapToolManager::Instance()) manager->OnSelectItem(menuType, item);
}

}  // namespace oxbrite::gt::maptool
