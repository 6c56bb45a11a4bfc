#pragma once
// The level editor's manager. It comes with the level editor; the level data only resets it when a
// level's boards are missing and reopens levels through its top bar.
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
