#pragma once
// The plain quit question: OK leaves the game at once (the stored settings written first).
#include "ui/Popup.h"

class PopupAppQuit : public Popup {
public:
    void OnEventOK() override;

    // Writes the stored settings and ends the main loop after this frame.
    static void QuitApplication();
};
