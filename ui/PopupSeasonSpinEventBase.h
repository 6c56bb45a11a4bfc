#pragma once
#include "ui/Popup.h"

// Base of the season spin wheels. Only the Christmas pack check is declared so far.
class PopupSeasonSpinEventBase : public Popup {
public:
    // Opens an unbought Christmas booster pack over the Christmas spin; true when it did.
    static bool CheckOpenChristmasPackage() { return false; }
};
