#pragma once
// The level ball of an episode row: its object's name is its level; a press on an open level
// opens the level's start popup.
#include "engine/core/Component.h"

class UILevelBallButtonEvent : public engine::Component {
public:
    int level = 1;

    void OnPressLevelBallButton();
};
