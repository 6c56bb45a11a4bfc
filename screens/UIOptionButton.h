#pragma once
// The settings button of the lobby and of the play scene: opens the settings popup for its scene.
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

class UIOptionButton : public engine::Component {
public:
    ENGINE_NESTED_ENUM(OptionMenuType, int, Lobby = 0, Game = 1)

    OptionMenuType optionMenuType = OptionMenuType::Lobby;

    // On an idle board a booster being chosen is cancelled first.
    void OnPressMainButton();
};
