#pragma once
// The level start popup. It comes with the lobby and level start; the result flow opens it for the
// next level.
#include "ui/Popup.h"

class PopupGameStart : public Popup {
public:
    int nStartLevel = 0;

    // The level the popup starts.
    void SetPopupLevelStart(int level) { nStartLevel = level; }
};
