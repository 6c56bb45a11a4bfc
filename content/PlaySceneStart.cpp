/*
 * Opens a first scene that builds the frame objects, then has SceneControlManager change from it
 * to the play scene.
 */
#include "content/PlaySceneStart.h"

#include "content/FrameObjects.h"
#include "engine/core/Math.h"
#include "engine/core/SceneRegistry.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"

namespace content {

void RegisterGameFirstScene() {
    engine::SceneRegistry::Register("GameFirst", [](engine::Scene&) { BuildFrameObjects(); });
}

void OpenPlayScene(std::shared_ptr<MapData> level, SceneType from) {
    if (!engine::SceneRegistry::IsRegistered("GameFirst")) RegisterGameFirstScene();
    engine::SceneRegistry::LoadScene("GameFirst");
    MapData::main = std::move(level);
    SceneControlManager* switcher = SceneControlManager::Instance();
    // Set before LoadScene, so that the change starts out from the caller's scene type and not
    // from an earlier one.
    switcher->CurrentSceneType = from;
    switcher->LoadScene(SceneType::Game, SceneChangeEffect::Color, engine::Color(0, 0, 0, 0));
}

}  // namespace content
