#pragma once
// The in-game item store. Until the shops come it is a neutral window: its name, a line saying it
// comes in a later version, and a close button; it sells and grants nothing.
#include "play/Booster.h"
#include "ui/Popup.h"

class PopupInGameItemStore : public Popup {
public:
    Booster::BoosterType boosterType = Booster::BoosterType::Hammer;

    // The booster the store offers.
    void SetPopup(Booster::BoosterType type, bool /*isTutorial*/) { boosterType = type; }
    void Receive(const PopupRequest& request) override { SetPopup(request.booster, false); }
    // The coin price of one booster of a kind; the store's table comes with the shops.
    static int Get1BoosterPrice(Booster::BoosterType) { return 0; }
};
