#pragma once
// One palette list of the editor: items named by their palette keys, belonging to one tab. A click
// on an item makes it the manager's choice and puts the list's selection frame on it; with the
// left Shift or Control key held it opens the item's search page instead and chooses nothing.
#include "editor/MapToolMainMenu.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace oxbrite::gt::maptool {

class MapToolSelectObject : public engine::Component {
public:
    using MenuType = MapToolMainMenu::MenuType;

    // Every button among the items (not those of a list inside this one) calls OnPointerClick.
    void Start() override;
    // The frame stays only on an item that is still the manager's choice.
    void OnEnable() override;

    void OnPointerClick(engine::GameObject* item);
    virtual void SelectItem(engine::GameObject* item);

    engine::Ref<engine::GameObject> layoutGroup;
    // Whether a button among the items is one (not a control of a panel the list holds).
    virtual bool IsItem(const engine::GameObject& /*button*/) const { return true; }
    MenuType menuType = MenuType::Slot;
    engine::Ref<engine::GameObject> ObjSelectedObject;
    engine::Ref<engine::GameObject> selectedItem;

private:
    bool wired_ = false;
};

}  // namespace oxbrite::gt::maptool
