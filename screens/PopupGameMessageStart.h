#pragma once
// The goal message shown at a level start. The popup comes with the game message popups; the
// play session reads its advert flag.
#include "ui/Popup.h"

class PopupGameMessageStart : public Popup {
public:
    // The player watched a rewarded advert for extra moves in the level-start flow.
    static inline bool GetMoveCountByAD = false;
};
