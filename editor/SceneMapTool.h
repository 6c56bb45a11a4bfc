#pragma once
// The root of the level editor's scene, opened directly: it enters itself as the current MapTool
// scene, refreshes the top bar's buttons and hides the loading overlay. A change to another scene
// (a test play) parks it rather than destroying it.
#include "engine/core/Object.h"
#include "frame/SceneClass.h"

namespace oxbrite::gt::maptool {
class MapToolTopMenu;
}

class SceneMapTool : public SceneClass {
public:
    void Start() override;
    engine::Routine OnSceneShow() override;

    engine::Ref<oxbrite::gt::maptool::MapToolTopMenu> topMenu;
};
