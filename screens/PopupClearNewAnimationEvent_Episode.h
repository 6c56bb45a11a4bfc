#pragma once
// The sounds and music of the level clear popup's episode-clear animation, called by its events.
#include "engine/core/Component.h"

class PopupClearNewAnimationEvent_Episode : public engine::Component {
public:
    // Takes the episode animation's events.
    void Awake() override;
    void OnAnimationEvent_SFX();
    void OnAnimationEvent_BGM_On();
    void OnAnimationEvent_BGM_Off();
};
