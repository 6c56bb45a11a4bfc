#pragma once
#include "engine/core/EnumNames.h"

ENGINE_ENUM(SceneType, int, None = -1, FirstLoad = 0, Title = 1, Lobby = 2, Game = 3, MapTool = 4, LevelTestTool = 5)
// Color is a full-screen colour fade; the value also indexes the curtain's panel list.
ENGINE_ENUM(SceneChangeEffect, int, None = -1, Color = 0)
