#pragma once
// The direction palette: the drop arrows (locked while their group's lock switch is on) and the
// items that open a panel of their own: the generator menus ("G", "GS") and the lists of rails,
// tunnels, ribbons and yarns. A second choice of the same item closes its panel.
#include <array>

#include "editor/MapToolSelectObject.h"

namespace engine {
class Image;
}

namespace oxbrite::gt::maptool {

class MapToolSelectObjectTabDirection : public MapToolSelectObject {
public:
    void OnEnable() override;
    void SelectItem(engine::GameObject* item) override;
    // The lock switch of a drop arrow changed: the arrow, when it is the chosen item, is chosen
    // again with or without its lock.
    void OnValueChangedDropLock(int dropLockIndex);
    // The controls of the generator menus are not items of the palette.
    bool IsItem(const engine::GameObject& button) const override;

    engine::Ref<engine::GameObject> generatorMenu;
    engine::Ref<engine::GameObject> generatorSpecialMenu;
    engine::Ref<engine::GameObject> ObjListRail;
    engine::Ref<engine::GameObject> ObjListTunnel;
    engine::Ref<engine::GameObject> ObjListRibbon;
    engine::Ref<engine::GameObject> ObjListYarn;
    std::array<engine::Ref<engine::Image>, 4> ImageDropIcons;

private:
    // Each panel with the key it belongs to.
    std::array<std::pair<engine::GameObject*, const char*>, 6> Panels() const;
};

}  // namespace oxbrite::gt::maptool
