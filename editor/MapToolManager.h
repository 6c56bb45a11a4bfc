#pragma once
// The level editor's manager. It comes with the level editor; the level data and the play scene
// reach it through LevelEditing (level/LevelEditing.h), which it installs while its scene is open.
#include "editor/MapToolTopMenu.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace oxbrite::gt::maptool {

class MapToolManager : public engine::Component {
public:
    // None until the editor scene is open.
    static MapToolManager* Instance() { return nullptr; }

    void MapDataReset() {}
    // The play scene hands a test play back.
    void EndTestGamePlay() {}

    engine::Ref<MapToolTopMenu> topMenu;
};

}  // namespace oxbrite::gt::maptool
