#pragma once
// A tutorial page shown at the start of some levels. The popup comes with the tutorial popups.
#include "ui/Popup.h"

class PopupLiteTutorial : public Popup {
public:
    // Shows that tutorial page.
    void SetData(int) {}
};
