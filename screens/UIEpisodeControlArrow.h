#pragma once
// The arrow marker of the lobby's episode rows; it has no data and no behaviour.
#include "engine/core/Component.h"

class UIEpisodeControlArrow : public engine::Component {};
