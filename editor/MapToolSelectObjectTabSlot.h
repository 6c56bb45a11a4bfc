#pragma once
// The slot palette: besides the cell items it holds the moving and the rotating item, each opening
// its sub-menu (and with it the group buttons over the grid); any other item closes them.
#include <vector>

#include "editor/MapToolSelectObject.h"
#include "engine/core/EnumNames.h"

namespace oxbrite::gt::maptool {

class MapToolSelectObjectTabSlot : public MapToolSelectObject {
public:
    ENGINE_NESTED_ENUM(SubMenuType, int, None = 0, Rotation = 1, Moving = 2)

    void Start() override;
    void OnEnable() override;
    void SelectItem(engine::GameObject* item) override;
    void SetSubMenu(SubMenuType type);
    // The sub-menus' controls are no items.
    bool IsItem(const engine::GameObject& button) const override;

    SubMenuType CurrentSubMenuType = SubMenuType::None;
    engine::Ref<engine::GameObject> ObjSubMenuItemRotation;
    engine::Ref<engine::GameObject> ObjSubMenuItemMoving;
    engine::Ref<engine::GameObject> ObjSubMenuPanelRotation;
    engine::Ref<engine::GameObject> ObjSubMenuPanelMoving;
    std::vector<engine::Ref<engine::GameObject>> listSubMenuPanels;
};

}  // namespace oxbrite::gt::maptool
