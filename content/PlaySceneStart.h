#pragma once
// A start straight into the play scene, as the lobby's level start will do it: a first scene with
// the frame objects, then the scene switcher's change to "Game" with the level model made current.
#include <memory>

#include "frame/SceneType.h"

class MapData;

namespace content {

// Registers "GameFirst", the first scene of such a start: the frame objects only.
void RegisterGameFirstScene();
// Opens "GameFirst" and starts the change to the play scene on the level model. from is the scene
// type the change is made from: FirstLoad for a start of the game, MapTool for a test play of the
// level editor (no goal message; results return to the editor).
void OpenPlayScene(std::shared_ptr<MapData> level, SceneType from);

}  // namespace content
