#pragma once
// The reward items popup. It comes with the screens; what the lobby's support rewards call of it
// is declared here and does nothing yet.
#include <string>

#include "player/ServerItemIndex.h"
#include "ui/Popup.h"

class PopupRewardItems : public Popup {
public:
    // One item and count; enalbeRewardVideoAD offers to double it for an advert.
    void SetData(ServerItemIndex item_index, int value, bool enalbeRewardVideoAD) {
        (void)item_index;
        (void)value;
        (void)enalbeRewardVideoAD;
    }
    // One slot with the item and count, and the support desk's message.
    void SetDataUserCSReward(int item_index, int value, const std::string& csRewardMessage) {
        (void)item_index;
        (void)value;
        (void)csRewardMessage;
    }
};
