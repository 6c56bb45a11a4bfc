#pragma once
// The quit question of the lobby with a picture of another game of the maker: OK leaves the game,
// the download button opens that game's store page through the promotion link and stays open.
#include "ui/Popup.h"

class PopupAppQuitCrossPromotion : public Popup {
public:
    // The link's source for clicks from this popup.
    static constexpr const char* kLinkSource = "front_popup";

    void OnEventOK() override;
    void OnPressDownload();
};
