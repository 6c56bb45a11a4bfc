#pragma once
// The editor's tab container beside the grid: the palettes and menus, one tab each. When it wakes
// it hides every palette among its children; before its first frame it turns the first tab on.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace oxbrite::gt::maptool {

class MapToolMainMenu : public engine::Component {
public:
    ENGINE_NESTED_ENUM(MenuType, int, Drop = 0, Slot = 1, Direction = 2, Block = 3, Obstacle = 4, Mode = 5, Collect = 6)

    void Awake() override;
    void Start() override;

    // The tab switch turned on at start.
    engine::Ref<engine::Toggle> firstOnTabMenu;
    MenuType CurrentMenuType = MenuType::Drop;
    // The palettes among the container's children (scene data).
    std::vector<engine::Ref<engine::GameObject>> palettes;
};

}  // namespace oxbrite::gt::maptool
