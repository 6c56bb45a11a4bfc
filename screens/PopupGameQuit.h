#pragma once
// The quit popup of the play scene. It comes with the quit popups; the play session opens it from
// the exit button and asks it to show the life notice.
#include "ui/Popup.h"

class PopupGameQuit : public Popup {
public:
    // Shows the notice that leaving costs a life unless an unlimited-life window was recorded.
    void CheckLife() {}
};
