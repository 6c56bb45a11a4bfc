#pragma once
// The life shop. Until the shops come it is a neutral window: its name, a line saying it comes in
// a later version, and a close button; it sells and grants nothing.
#include "ui/Popup.h"

class PopupShopLife : public Popup {
public:
    // The level the lives are wanted for (-1: none) and whether one is needed to play it.
    void SetPopupData(int gid, bool needLife);
    void Receive(const PopupRequest& request) override { SetPopupData(request.level, request.needLife); }

    int levelId = -1;
    bool needLife = false;
};
