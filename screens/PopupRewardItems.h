#pragma once
// The reward items popup. It comes with the screens; what the lobby's support rewards call of it
// is declared here and does nothing yet.
#include <string>

#include "ui/Popup.h"

class PopupRewardItems : public Popup {
public:
    // One slot with the item and count, and the support desk's message.
    void SetDataUserCSReward(int item_index, int value, const std::string& csRewardMessage) {
        (void)item_index;
        (void)value;
        (void)csRewardMessage;
    }
};
