#pragma once
// The scenes of the game.
#include "engine/EnumNames.h"

ENGINE_ENUM(SceneType, int, None = -1, FirstLoad = 0, Title = 1, Lobby = 2, Game = 3, MapTool = 4, LevelTestTool = 5)
