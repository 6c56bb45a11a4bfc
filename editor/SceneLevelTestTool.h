#pragma once
// Marks the level-test tool's scene; it does nothing of its own.
#include "engine/core/Component.h"

class SceneLevelTestTool : public engine::Component {};
